#include "tables/Data.h"

namespace ovra::tables {

// Sections 1..6 and the situations each one holds.
const std::array<Span, 6> kSectionSituations = {{
    {1, 10},   // 1
    {11, 16},  // 2
    {17, 19},  // 3
    {20, 23},  // 4
    {24, 26},  // 5
    {27, 29},  // 6
}};

// Situations 1..29 and their first and last items.
const std::array<Span, 29> kSituationItems = {{
    {1, 6},     {7, 11},    {12, 16},   {17, 22},   {23, 28},    // 1..5
    {29, 33},   {34, 40},   {41, 45},   {46, 49},   {50, 53},    // 6..10
    {54, 58},   {59, 63},   {64, 69},   {70, 77},   {78, 83},    // 11..15
    {84, 86},   {87, 91},   {92, 96},   {97, 102},  {103, 109},  // 16..20
    {110, 115}, {116, 120}, {121, 124}, {125, 131}, {132, 136},  // 21..25
    {137, 141}, {142, 145}, {146, 150}, {151, 156},              // 26..29
}};

}  // namespace ovra::tables
