#include "tools/content/text/VoiceMaker.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tools/content/text/Parallel.h"

extern char** environ;

namespace Content::Text {

bool VoiceMaker::Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        Engine::Log::Error("cannot start {0}", arguments[0]);
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

namespace {

bool MakeOne(const VoiceJob& job) {
    std::error_code error;
    const std::filesystem::path text = job.output.string() + ".txt";
    const std::filesystem::path wave = job.output.string() + ".wav";
    const std::filesystem::path partial = job.output.string() + ".part";
    if (!Engine::Files::WriteAtomic(text, job.kana)) return false;
    bool ok = VoiceMaker::Run({"espeak-ng", "-v", "ja", "-s", std::to_string(VoiceMaker::SPEED), "-f", text.string(),
                               "-w", wave.string()});
    if (!ok) {
        Engine::Log::Error("espeak-ng could not speak '{0}' for {1}", job.kana, job.output.string());
    } else if (!(ok = VoiceMaker::Run({"oggenc", "-Q", "-q", "3", "-o", partial.string(), wave.string()}))) {
        Engine::Log::Error("oggenc could not encode the voice {0}", job.output.string());
    } else {
        ok = Engine::Files::Move(partial, job.output);
    }
    std::filesystem::remove(text, error);
    std::filesystem::remove(wave, error);
    std::filesystem::remove(partial, error);
    return ok;
}

}  // namespace

bool VoiceMaker::Make(const std::vector<VoiceJob>& jobs, unsigned workers) {
    std::atomic<bool> allGood{true};
    ParallelFor(jobs.size(), workers, [&](size_t i) {
        if (!MakeOne(jobs[i])) allGood = false;
    });
    return allGood;
}

}  // namespace Content::Text
