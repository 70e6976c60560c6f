/*
 * Defines the two composite scales and the rows of the printed scale table. Each composite sums
 * some syndromes and caps its norm lookup at a limit. Each printed row carries a rule that shows
 * or hides it for a given sex and age.
 */
#include "scoring/Scales.h"

namespace ovra::scoring {

const std::vector<Composite>& Composites() {
  // Overactivity sums four core syndromes and Underactivity the other two, so each of the six core
  // rows feeds exactly one composite.
  static const std::vector<Composite> composites = {
      {kOveractivity,
       {kAttention, kProvocative, kImpulsive, kOppositional},
       &App::ovr,
       36,
       "Overactivity items endorsed:"},
      {kUnderactivity, {kDiffident, kAvoidant}, &App::unr, 19, "Underactivity items endorsed:"},
  };
  return composites;
}

const std::vector<PrintedScale>& PrintedScales() {
  // The composites stand after the core syndromes and before the
  // supplementary ones, whose rows come first in the result table.
  static const std::vector<PrintedScale> printed = {
      {"Attention                  ", kAttention, Shown::kAlways},
      {"SA Provocative                  ", kProvocative, Shown::kAlways},
      {"SA Impulsive                  ", kImpulsive, Shown::kAlways},
      {"Oppositional                 ", kOppositional, Shown::kAlways},
      {"Diffident                 ", kDiffident, Shown::kAlways},
      {"Avoidant                 ", kAvoidant, Shown::kAlways},
      {"Overactivity                 ", kOveractivity, Shown::kAlways},
      {"Underactivity                 ", kUnderactivity, Shown::kAlways},
      {"Delinquent                 ", kDelinquent, Shown::kUnlessGirlUnder12},
      {"Lethargic                 ", kLethargic, Shown::kOnlyUnder12},
  };
  return printed;
}

bool IsShown(Shown shown, int64_t sex, int64_t age) {
  switch (shown) {
    case Shown::kAlways:
      return true;
    case Shown::kUnlessGirlUnder12:
      // With sex 1 at age 11, Delinquent is hidden and Lethargic shown. With sex 0 at age 14,
      // Delinquent is shown and Lethargic hidden.
      return !(sex == 1 && age < 12);
    case Shown::kOnlyUnder12:
      return age < 12;
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

}  // namespace ovra::scoring
