/*
 * Draws a segment for an experiment once and reads it back from storage afterwards. Initialize
 * fills the fields, draws only if nothing is stored, and answers through GetSegment, so a forced
 * value wins in its result too but is never saved.
 */
#include "libs/experiments/ExperimentService.h"

#include "libs/experiments/AudienceRepository.h"
#include "libs/experiments/SegmentRepository.h"
#include "libs/utils/RandomUtils.h"

namespace Morvane::Experiments {

std::string ExperimentService::Initialize(const std::string& experiment,
                                          const std::vector<std::string>& segments,
                                          ExperimentAudience audience, ForceSegment forceSegment,
                                          ForceIsNew forceIsNew) {
  experiment_ = experiment;
  segments_ = segments;
  audience_ = audience;
  forceSegment_ = forceSegment ? std::move(forceSegment) : [] { return std::string(); };
  forceIsNew_ = forceIsNew ? std::move(forceIsNew) : [] { return AudienceRepository::IsNew(); };
  // A stored "none" counts as drawn, so later changes to the segments or the audience do not move
  // the device.
  if (!SegmentRepository::Has(experiment_)) SegmentRepository::Save(experiment_, DrawSegment());
  return GetSegment();
}

std::string ExperimentService::DrawSegment() const {
  // With Any the check stops early, so forceIsNew_ is not called and the default one does not mark
  // the device as seen.
  const bool inAudience = audience_ == ExperimentAudience::Any || forceIsNew_();
  if (!inAudience || segments_.empty()) return "none";
  return Utils::RandomUtils::RandomElement(segments_);
}

std::string ExperimentService::GetSegment() const {
  std::string forced = forceSegment_();
  if (!forced.empty()) return forced;
  return SegmentRepository::Get(experiment_).value_or("");
}

}  // namespace Morvane::Experiments
