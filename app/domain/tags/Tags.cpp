/*
 * Builds the fixed tags once and hands out the same objects from then on. The first call to Get
 * runs the constructor, which makes one object per id and then gathers them in all_. Because
 * TagList compares pointers, callers should take built-in tags from here instead of making another
 * Tag with the same id.
 */
#include "app/domain/tags/Tags.h"

namespace Application::Core::Domain::Tags {
namespace {

TagPtr Make(const char* id) { return std::make_shared<const Tag>(id); }

}  // namespace

const Tags& Tags::Get() {
  // A local static is initialised once, even when several threads call at the same time. The
  // object is never deleted, so the tags stay valid while other statics are destroyed at exit.
  static const Tags* tags = new Tags();
  return *tags;
}

// Members are initialised in the order the header declares them, not in the order written here. So
// all_ must stay declared last: it copies the pointers, and a field declared after it would still
// be unset. Its size is fixed at 53, and an entry left out would still compile, leaving a null
// pointer at the end.
Tags::Tags()
    : Anxiety(Make("feeling_anxiety")),
      Depressed(Make("feeling_depressed")),
      Frustrated(Make("feeling_frustrated")),
      Disappointed(Make("feeling_disappointed")),
      Angry(Make("feeling_angry")),
      Scared(Make("feeling_scared")),
      Upset(Make("feeling_upset")),
      Sad(Make("feeling_sad")),
      Guilty(Make("feeling_guilty")),
      Tired(Make("feeling_tired")),
      Bored(Make("feeling_bored")),
      Confused(Make("feeling_confused")),
      Insecure(Make("feeling_insecure")),
      Alone(Make("feeling_alone")),
      Concern(Make("feeling_concern")),
      Stressed(Make("feeling_stressed")),
      Empty(Make("feeling_empty")),
      Devalued(Make("feeling_devalued")),
      Happy(Make("feeling_happy")),
      Euphoric(Make("feeling_euphoric")),
      Exited(Make("feeling_excited")),
      Calm(Make("feeling_calm")),
      Energetic(Make("feeling_energetic")),
      Work(Make("concern_work")),
      Love(Make("concern_love")),
      Study(Make("concern_study")),
      Friends(Make("concern_friends")),
      Past(Make("concern_past")),
      Food(Make("concern_food")),
      Financial(Make("concern_financial")),
      Health(Make("concern_health")),
      Time(Make("concern_time")),
      Family(Make("concern_family")),
      Future(Make("concern_future")),
      Body(Make("concern_body")),
      Easy(Make("difficulty_easy")),
      NotBad(Make("difficulty_not_bad")),
      Medium(Make("difficulty_medium")),
      Hard(Make("difficulty_hard")),
      Impossible(Make("difficulty_impossible")),
      Yes(Make("harm_yes")),
      No(Make("harm_no")),
      Male(Make("gender_male")),
      Female(Make("gender_female")),
      Other(Make("gender_other")),
      Age_00_12(Make("age_00-12")),
      Age_13_17(Make("age_13-17")),
      Age_18_24(Make("age_18-24")),
      Age_25_34(Make("age_25-34")),
      Age_35_44(Make("age_35-44")),
      Age_45_99(Make("age_45-99")),
      Patient(Make("role_patient")),
      Therapist(Make("role_therapist")),
      all_{// feelings
           Anxiety, Depressed, Frustrated, Disappointed, Angry, Scared, Upset, Sad, Guilty, Tired,
           Bored, Confused, Insecure, Alone, Concern, Stressed, Empty, Devalued, Happy, Euphoric,
           Exited, Calm, Energetic,
           // concerns
           Work, Love, Study, Friends, Past, Food, Financial, Health, Time, Family, Future, Body,
           // difficulties, harm answers, genders, age groups, roles
           Easy, NotBad, Medium, Hard, Impossible, Yes, No, Male, Female, Other, Age_00_12,
           Age_13_17, Age_18_24, Age_25_34, Age_35_44, Age_45_99, Patient, Therapist} {}

}  // namespace Application::Core::Domain::Tags
