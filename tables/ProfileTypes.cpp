/*
 * Holds the per-type constants for profile types 1..22, numbered by the trailing comments. Entry i
 * of kTypeTitles and entry i of kTypeMeans describe the same type, so both arrays must be kept in
 * the same order and the same length.
 */
#include "tables/Data.h"

namespace ovra::tables {

// If there were fewer initialisers than kProfileTypes, the remaining slots would be left as empty
// views; if there were more, the code would not compile.
const std::array<std::string_view, kProfileTypes> kTypeTitles = {
    "Good adjustment",                                 // 1
    "Adequate adjustment with inhibition",             // 2
    "Adequate adjustment with disruptiveness",         // 3
    "Adequate adjustment with apprehension",           // 4
    "Adequate adjustment with indifference",           // 5
    "Marginal adjustment with withdrawal",             // 6
    "Marginal adjustment with motivational deficits",  // 7
    "Marginal adjustment with avoidance",              // 8
    "Marginal adjustment with attention seeking",      // 9
    "Marginal adjustment with moodiness",              // 10
    "Marginal adjustment with nonparticipation",       // 11
    "Marginal adjustment with dependency",             // 12
    "Undersocialized aggressive",                      // 13
    "Oppositional",                                    // 14
    "Provocative, attention seeking",                  // 15
    "Provocative, manipulative",                       // 16
    "Impulsive aggressive",                            // 17
    "Attention-Deficit hyperactive",                   // 18
    "Instrumental aggressive",                         // 19
    "Defiant aggressive",                              // 20
    "Avoidant",                                        // 21
    "Schizoid with depressed mood",                    // 22
};

// Each entry is six integers kept as text, and every integer is followed by a comma, including the
// last. A split on commas therefore gives a seventh, empty piece: "39,45,47,43,40,42," yields 39,
// 45, 47, 43, 40, 42 and "".
const std::array<std::string_view, kProfileTypes> kTypeMeans = {
    "39,45,47,43,40,42,",  // 1
    "39,45,47,43,58,42,",  // 2
    "55,45,47,43,40,42,",  // 3
    "55,45,47,43,58,42,",  // 4
    "39,45,47,43,40,58,",  // 5
    "39,45,47,44,61,61,",  // 6
    "54,45,47,43,61,62,",  // 7
    "56,45,47,62,59,62,",  // 8
    "57,45,47,62,40,45,",  // 9
    "39,45,47,60,51,49,",  // 10
    "56,45,47,44,40,60,",  // 11
    "56,45,47,62,58,42,",  // 12
    "60,68,47,64,52,62,",  // 13
    "61,68,47,63,45,42,",  // 14
    "57,67,47,43,45,43,",  // 15
    "45,67,47,47,59,52,",  // 16
    "59,45,69,52,52,53,",  // 17
    "63,67,69,44,44,49,",  // 18
    "63,71,73,69,52,64,",  // 19
    "69,70,72,67,43,44,",  // 20
    "48,45,54,43,99,47,",  // 21
    "57,53,54,64,49,99,",  // 22
};

}  // namespace ovra::tables
