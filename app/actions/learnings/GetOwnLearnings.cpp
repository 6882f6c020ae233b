/*
 * Asks the shared repository for its list on each call; nothing is kept, filtered or sorted here.
 */
#include "app/actions/learnings/GetOwnLearnings.h"

namespace Application::Core::Actions {

GetOwnLearnings::GetOwnLearnings(
    std::shared_ptr<Domain::Learnings::OwnLearningRepository> repository)
    : repository_(std::move(repository)) {}

std::vector<Domain::Learnings::OwnLearning> GetOwnLearnings::Execute() const {
  return repository_->GetAll();
}

}  // namespace Application::Core::Actions
