#pragma once

#include <array>

#include "app/domain/tags/Tag.h"

namespace Application::Core::Domain::Tags {

// The 53 built-in tags, each one object for the life of the process, made on first use.
//
//   const Tags& tags = Tags::Get();
//   track.SelectTag(tags.No, 1);
class Tags {
 public:
  static const Tags& Get();

  // In field order, category by category as below.
  const std::array<TagPtr, 53>& All() const { return all_; }

  // feeling (23)
  const TagPtr Anxiety;
  const TagPtr Depressed;
  const TagPtr Frustrated;
  const TagPtr Disappointed;
  const TagPtr Angry;
  const TagPtr Scared;
  const TagPtr Upset;
  const TagPtr Sad;
  const TagPtr Guilty;
  const TagPtr Tired;
  const TagPtr Bored;
  const TagPtr Confused;
  const TagPtr Insecure;
  const TagPtr Alone;
  const TagPtr Concern;
  const TagPtr Stressed;
  const TagPtr Empty;
  const TagPtr Devalued;
  const TagPtr Happy;
  const TagPtr Euphoric;
  const TagPtr Exited;  // the id is spelled "excited"
  const TagPtr Calm;
  const TagPtr Energetic;

  // concern (12)
  const TagPtr Work;
  const TagPtr Love;
  const TagPtr Study;
  const TagPtr Friends;
  const TagPtr Past;
  const TagPtr Food;
  const TagPtr Financial;
  const TagPtr Health;
  const TagPtr Time;
  const TagPtr Family;
  const TagPtr Future;
  const TagPtr Body;

  // difficulty (5)
  const TagPtr Easy;
  const TagPtr NotBad;
  const TagPtr Medium;
  const TagPtr Hard;
  const TagPtr Impossible;

  // harm (2)
  const TagPtr Yes;
  const TagPtr No;

  // gender (3)
  const TagPtr Male;
  const TagPtr Female;
  const TagPtr Other;

  // age (6)
  const TagPtr Age_00_12;
  const TagPtr Age_13_17;
  const TagPtr Age_18_24;
  const TagPtr Age_25_34;
  const TagPtr Age_35_44;
  const TagPtr Age_45_99;

  // role (2)
  const TagPtr Patient;
  const TagPtr Therapist;

 private:
  Tags();

  std::array<TagPtr, 53> all_;
};

}  // namespace Application::Core::Domain::Tags
