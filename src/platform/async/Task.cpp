/*
 * Logs the errors of forgotten tasks and joins a list of tasks by awaiting them in turn.
 */
#include "platform/async/Task.h"

#include <string>

#include "platform/log/Log.h"

namespace OrcaWorks::Platform {

void Detail::ReportForgottenTaskError(const std::exception_ptr& error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceledException&) {
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in a task: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error in a task");
    }
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstError;
    // The tasks are already under way, so this loop does not run them one after another; an error
    // is held back so that the later ones are still awaited.
    for (Task<void>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace OrcaWorks::Platform
