/*
 * Passes the question on to the shared repository each time and remembers no answer itself.
 */
#include "app/actions/learnings/HasLearn.h"

namespace Application::Core::Actions {

HasLearn::HasLearn(std::shared_ptr<Domain::Learnings::OwnLearningRepository> repository)
    : repository_(std::move(repository)) {}

bool HasLearn::Execute() const { return repository_->HasLearningToday(); }

}  // namespace Application::Core::Actions
