// Plays random progress operations on a data folder until it is killed:
//   progress-kill-worker FOLDER SEED
// prints "ready" once the play data is loaded, then "begin OP" before and "ack OP" after each
// operation (flushed at once), "failed OP" and exits 1 when a write reports failure.
#include <iostream>
#include <random>
#include <string>

#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/app/durability/ProgressOperations.h"

int main(int argc, char** argv) {
    using namespace Tarvesk::Omblen::Stelvane::Testing;
    if (argc != 3) {
        std::cerr << "usage: progress-kill-worker FOLDER SEED\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    Engine::DataPaths::SetPersistentDataPath(folder);
    Engine::PreferencesStore::SetDefaultFile(folder / "preferences.sqlite3");
    PicturePlayData data;
    data.Init();
    data.InitGrades();
    std::mt19937 random(static_cast<unsigned>(std::stoul(argv[2])));
    std::cout << "ready" << std::endl;
    for (;;) {
        const ProgressOperation operation = ProgressOperation::Random(random);
        std::cout << "begin " << operation.ToLine() << std::endl;
        if (!Perform(data, operation)) {
            std::cout << "failed " << operation.ToLine() << std::endl;
            return 1;
        }
        std::cout << "ack " << operation.ToLine() << std::endl;
    }
}
