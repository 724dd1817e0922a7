#include "tools/common/build/ExternalProgram.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

extern char** environ;

namespace Content {

bool ExternalProgram::Run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::string commandLine;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
        commandLine += (commandLine.empty() ? "" : " ") + argument;
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Engine::Log::Error("{0} cannot be started ({1}); is it installed? Command: {2}", arguments[0],
                           std::strerror(error), commandLine);
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            Engine::Log::Error("waiting for {0} failed: {1}", arguments[0], std::strerror(errno));
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Engine::Log::Error("{0} failed (exit status {1}): {2}", arguments[0],
                           WIFEXITED(status) ? WEXITSTATUS(status) : -1, commandLine);
        return false;
    }
    return true;
}

}  // namespace Content
