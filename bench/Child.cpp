/*
 * Runs a function in a forked process and brings its doubles back through a pipe. The child writes
 * them to a fixed descriptor and exits; `result` reads until the pipe closes, then checks the exit
 * status.
 */
#include "Child.h"

#include "Answer.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <utility>

namespace bench {
namespace {

constexpr unsigned LongestRunSeconds = 600;

bool answerWith(const std::function<Samples()>& measure) {
    try {
        return answer(measure());
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "bench: %s\n", exception.what());
        return false;
    }
}

} // namespace

Child::Child(const std::function<Samples()>& measure) {
    int ends[2];
    require(pipe(ends) == 0, "cannot make a pipe");
    process_ = fork();
    require(process_ >= 0, "cannot start a process");
    if (process_ == 0) {
        dup2(ends[1], AnswerDescriptor);
        // Standard output is for the figures alone.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // The alarm outlasts an `exec`, and its signal gives a hung child a nonzero status.
        alarm(LongestRunSeconds);
        _exit(answerWith(measure) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent held this end open, reading would never reach the end.
    close(ends[1]);
    answers_ = ends[0];
}

Child::~Child() {
    close(answers_);
    if (process_ > 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
}

Samples Child::result() {
    Samples numbers;
    for (double number = 0; read(answers_, &number, sizeof number) == sizeof number;)
        numbers.push_back(number);
    int status = -1;
    // Zeroing the id keeps the destructor from killing a process that has since taken the same
    // number.
    waitpid(std::exchange(process_, 0), &status, 0);
    require(status == 0, "its process ended with wait status " + std::to_string(status));
    return numbers;
}

} // namespace bench
