#include "tables/Data.h"

// Situational T-scores by summed group value. Each table is a floor run, a
// rising run, a plateau run and a top run; the loader fills the floor and
// plateau runs by loops and sets the others one by one.
//
// PROVISIONAL: inside the rising runs (all but their first and last value) and
// inside the peers top run (all but 79 at 139, 84 at 150..154 and 87 at 155),
// the values are stand-ins for the published situational norms, chosen to keep
// every property the tables must have (tests/tables checks them all); replace
// them when the published values are at hand. Everything else is confirmed:
// the run bounds, the floor and plateau values, and the teacher and academic
// top runs.
namespace ovra::tables {

const SituationalTable kSituPeers = {
    {1, 66, 42},
    {
        52, 52, 53, 53, 54, 54, 54, 55, 55, 56,  // 67..76
        56, 56, 57, 57, 58, 58, 58, 59, 59, 60,  // 77..86
        60, 60, 61, 61, 62, 62, 62, 63, 63, 64,  // 87..96
        64, 65, 65, 65, 66, 66, 67, 67, 67, 68,  // 97..106
        68, 69, 69, 69, 70, 70, 71, 71, 71, 72,  // 107..116
        72, 73, 73, 73, 74, 74, 75, 75, 75, 76,  // 117..126
        76, 77, 77,                              // 127..129
    },
    {130, 138, 78},
    {
        79, 79, 80, 80, 81, 81, 82, 82, 83, 83,  // 139..148
        84, 84, 84, 84, 84, 84, 87,              // 149..155
    },
};

const SituationalTable kSituTeach = {
    {1, 43, 38},
    {
        46, 47, 48, 48, 49, 50, 51, 52, 52, 53,  // 44..53
        54, 55, 55, 56, 57, 58, 59, 59, 60, 61,  // 54..63
        62, 63, 63, 64, 65, 66, 67, 67, 68, 69,  // 64..73
        70, 71, 71, 72, 73, 74, 74, 75, 76, 77,  // 74..83
        78, 78, 79, 80,                          // 84..87
    },
    {88, 95, 82},
    {85},  // 96
};

const SituationalTable kSituAcad = {
    {1, 70, 40},
    {
        49, 49, 50, 50, 51, 51, 52, 52, 52, 53,  // 71..80
        53, 54, 54, 55, 55, 56, 56, 56, 57, 57,  // 81..90
        58, 58, 59, 59, 59, 60, 60, 61, 61, 62,  // 91..100
        62, 63, 63, 63, 64, 64, 65, 65, 66, 66,  // 101..110
        66, 67, 67, 68, 68, 69, 69, 70, 70, 70,  // 111..120
        71, 71, 72, 72, 73, 73, 73, 74, 74, 75,  // 121..130
        75, 76, 76, 77, 77, 77, 78, 78, 79, 79,  // 131..140
        80, 80,                                  // 141..142
    },
    {143, 155, 81},
    {83, 83, 86},  // 156..158
};

}  // namespace ovra::tables
