#include "app/progress/OrderGenerator.h"

#include "app/progress/Constant.h"
#include "app/progress/StringWriter.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder {

namespace {

constexpr std::string_view DEFAULT_CONFIG = "{ \"config\": 1 }";

// Ten kanji to a line. Each list is in the order of the allocation table: the gojuon order of the
// kanji's representative reading.
constinit const std::array<std::u32string_view, 6> KANJI_LISTS = {
    // grade id 0: 80 kanji
    U"一右雨円王音下火花貝"
    U"学気九休玉金空月犬見"
    U"五口校左三山子四糸字"
    U"耳七車手十出女小上森"
    U"人水正生青夕石赤千川"
    U"先早草足村大男竹中虫"
    U"町天田土二日入年白八"
    U"百文木本名目立力林六",
    // grade id 1: 160 kanji
    U"引羽雲園遠何科夏家歌"
    U"画回会海絵外角楽活間"
    U"丸岩顔汽記帰弓牛魚京"
    U"強教近兄形計元言原戸"
    U"古午後語工公広交光考"
    U"行高黄合谷国黒今才細"
    U"作算止市矢姉思紙寺自"
    U"時室社弱首秋週春書少"
    U"場色食心新親図数西声"
    U"星晴切雪船線前組走多"
    U"太体台地池知茶昼長鳥"
    U"朝直通弟店点電刀冬当"
    U"東答頭同道読内南肉馬"
    U"売買麦半番父風分聞米"
    U"歩母方北毎妹万明鳴毛"
    U"門夜野友用曜来里理話",
    // grade id 2: 200 kanji
    U"悪安暗医委意育員院飲"
    U"運泳駅央横屋温化荷界"
    U"開階寒感漢館岸起期客"
    U"究急級宮球去橋業曲局"
    U"銀区苦具君係軽血決研"
    U"県庫湖向幸港号根祭皿"
    U"仕死使始指歯詩次事持"
    U"式実写者主守取酒受州"
    U"拾終習集住重宿所暑助"
    U"昭消商章勝乗植申身神"
    U"真深進世整昔全相送想"
    U"息速族他打対待代第題"
    U"炭短談着注柱丁帳調追"
    U"定庭笛鉄転都度投豆島"
    U"湯登等動童農波配倍箱"
    U"畑発反坂板皮悲美鼻筆"
    U"氷表秒病品負部服福物"
    U"平返勉放味命面問役薬"
    U"由油有遊予羊洋葉陽様"
    U"落流旅両緑礼列練路和",
    // grade id 3: 202 kanji
    U"愛案以衣位茨印英栄媛"
    U"塩岡億加果貨課芽賀改"
    U"械害各覚街潟完官管関"
    U"観願岐希季旗器機議求"
    U"泣給挙漁共協鏡競極熊"
    U"訓軍郡群径景芸欠結建"
    U"健験固功好香候康佐差"
    U"菜最埼材崎昨札刷察参"
    U"産散残氏司試児治滋辞"
    U"鹿失借種周祝順初松笑"
    U"唱焼照城縄臣信井成省"
    U"清静席積折節説浅戦選"
    U"然争倉巣束側続卒孫帯"
    U"隊達単置仲沖兆低底的"
    U"典伝徒努灯働特徳栃奈"
    U"梨熱念敗梅博阪飯飛必"
    U"票標不夫付府阜富副兵"
    U"別辺変便包法望牧末満"
    U"未民無約勇要養浴利陸"
    U"良料量輪類令冷例連老"
    U"労録",
    // grade id 4: 193 kanji
    U"圧囲移因永営衛易益液"
    U"演応往桜可仮価河過快"
    U"解格確額刊幹慣眼紀基"
    U"寄規喜技義逆久旧救居"
    U"許境均禁句型経潔件険"
    U"検限現減故個護効厚耕"
    U"航鉱構興講告混査再災"
    U"妻採際在財罪殺雑酸賛"
    U"士支史志枝師資飼示似"
    U"識質舎謝授修述術準序"
    U"招証象賞条状常情織職"
    U"制性政勢精製税責績接"
    U"設絶祖素総造像増則測"
    U"属率損貸態団断築貯張"
    U"停提程適統堂銅導得毒"
    U"独任燃能破犯判版比肥"
    U"非費備評貧布婦武復複"
    U"仏粉編弁保墓報豊防貿"
    U"暴脈務夢迷綿輸余容略"
    U"留領歴",
    // grade id 5: 191 kanji
    U"胃異遺域宇映延沿恩我"
    U"灰拡革閣割株干巻看簡"
    U"危机揮貴疑吸供胸郷勤"
    U"筋系敬警劇激穴券絹権"
    U"憲源厳己呼誤后孝皇紅"
    U"降鋼刻穀骨困砂座済裁"
    U"策冊蚕至私姿視詞誌磁"
    U"射捨尺若樹収宗就衆従"
    U"縦縮熟純処署諸除承将"
    U"傷障蒸針仁垂推寸盛聖"
    U"誠舌宣専泉洗染銭善奏"
    U"窓創装層操蔵臓存尊退"
    U"宅担探誕段暖値宙忠著"
    U"庁頂腸潮賃痛敵展討党"
    U"糖届難乳認納脳派拝背"
    U"肺俳班晩否批秘俵腹奮"
    U"並陛閉片補暮宝訪亡忘"
    U"棒枚幕密盟模訳郵優預"
    U"幼欲翌乱卵覧裏律臨朗"
    U"論",
};

}  // namespace

const std::array<std::u32string_view, 6>& OrderGenerator::KANJI_ORIGIN() { return KANJI_LISTS; }

const std::array<std::u32string, 6>& OrderGenerator::KANJI_FULL() { return _modified_kanji; }

std::string OrderGenerator::OriginVariantPath() {
    return Engine::DataPaths::persistentDataPath().string() + "/" + Constant::VARIANT_ORIGIN_PATH;
}

void OrderGenerator::Init() {
    auto& store = Engine::PreferencesStore::Default();
    std::string configText = store.GetString(Constant::VARIANT_CONFIG_PATH);
    if (configText.empty()) {
        Engine::Log::Info("Cannot find json file. Will create a new one...");
        store.SetString(Constant::VARIANT_CONFIG_PATH, DEFAULT_CONFIG);
        configText = DEFAULT_CONFIG;
    }
    auto config = ConfigOrder::FromJson(configText);
    if (!config) {
        // The entry is left as it is: it names a variant and holds nothing of the child's.
        Engine::Log::Warning("The order configuration \"{0}\" is not readable; using {1}", configText,
                             DEFAULT_CONFIG);
        config = ConfigOrder::FromJson(DEFAULT_CONFIG);
    }
    _config = *config;

    const std::string path = OriginVariantPath();
    std::optional<Variant> stored;
    if (Engine::Files::Exists(path)) {
        if (auto text = StringWriter::ReadFromFile(path)) stored = Variant::FromJson(*text);
    }
    if (stored && IsUsable(*stored)) {
        _originVariant = std::move(*stored);
        if (enableLog) Engine::Log::Info("Loaded origin variant from: {0}", path);
    } else {
        Engine::Log::Warning("Invalid total kanji in saved origin variant. Will rewrite it...");
        _originVariant = BuiltInVariant();
        SaveOriginToLocal();
    }
    _variant = _originVariant;
}

Variant OrderGenerator::BuiltInVariant() {
    std::vector<Variant::Table> tables(total_kanji.size());
    for (int g = 0; g < static_cast<int>(total_kanji.size()); ++g) {
        for (int p = 0; p < total_kanji[g]; ++p) tables[g].emplace_back(g, p);
    }
    // Grade id 0 teaches 六 (the last of its list) right after 五 (index 20).
    auto& first = tables[0];
    for (int p = 21; p < total_kanji[0]; ++p) first[p].index = p == 21 ? total_kanji[0] - 1 : p - 1;
    return Variant(tables);
}

bool OrderGenerator::IsUsable(const Variant& variant) {
    if (!variant.HasData()) return false;
    for (int g = 0; g < static_cast<int>(total_kanji.size()); ++g) {
        const Variant::Table& table = variant.GetOrderAt(g);
        if (static_cast<int>(table.size()) != total_kanji[g]) return false;
        std::vector<bool> seen(table.size(), false);
        for (const Order& order : table) {
            const bool ownGrade = order.grade == g || order.grade == -1;
            if (!ownGrade || order.index < 0 || order.index >= total_kanji[g] || seen[order.index]) {
                Engine::Log::Warning("The saved order of grade {0} is not a permutation of its kanji (entry {1})", g,
                                     order.ToString());
                return false;
            }
            seen[order.index] = true;
        }
    }
    return true;
}

bool OrderGenerator::SaveOriginToLocal() {
    const std::string path = OriginVariantPath();
    if (!StringWriter::WriteToFile(_originVariant.ToJson(), path)) {
        Engine::Log::Error("Could not save the origin variant at: {0}", path);
        return false;
    }
    Engine::Log::Info("Saved origin variant at: {0}", path);
    return true;
}

void OrderGenerator::GenerateKanjiOrderAt(int gradeIndex) {
    if (gradeIndex > 5) {
        Engine::Log::Warning("Invalid Grade index");
        return;
    }
    const auto& origin = KANJI_ORIGIN();
    for (int g = 0; g < static_cast<int>(origin.size()); ++g) {
        const Variant::Table& table = _variant.GetOrderAt(g);
        if (table.empty()) {
            _modified_kanji[g] = std::u32string(origin[g]);
            continue;
        }
        std::u32string list(origin[g].size(), U'\0');
        for (size_t i = 0; i < list.size(); ++i) {
            const Order order = i < table.size() ? table[i] : Order(g, -1);
            const int source = order.grade == -1 ? g : order.grade;
            const bool inRange = source >= 0 && source < static_cast<int>(origin.size()) && order.index >= 0 &&
                                 static_cast<size_t>(order.index) < origin[source].size();
            if (!inRange) {
                const char* reason = i < table.size() ? "index outside the kanji list" : "the table ends here";
                Engine::Log::Error("There's an error at id {0}, {1}\torder index: {2}\nMessage: {3}", source, i,
                                   order.index, reason);
                Engine::Log::Error("Order value: {0}, {1}", order.index, order.grade);
                break;
            }
            list[i] = origin[source][order.index];
        }
        _modified_kanji[g] = std::move(list);
    }
    if (enableLog) Engine::Log::Info("Generated the kanji order of every grade (asked for grade {0})", gradeIndex);
}

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder
