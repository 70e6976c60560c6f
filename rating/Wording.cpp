/*
 * Defines the three text tables declared in Wording.h: the 156 item captions, the 29 situation
 * questions and the six section headings. The item table runs through the situations in order,
 * each run marked by a "situation n" comment. Situation 1 holds items 1 to 6, situation 2 holds
 * items 7 to 11, and so on. No run is shorter than three items (situation 16, items 84 to 86) or
 * longer than eight (situation 14, items 70 to 77). Those bounds match the kAlwaysShown and
 * kBoxCount limits that ControlWnd::display works within. An item's number is its position in the
 * array, so inserting or removing a string shifts every later item and misaligns it with the marks
 * stored under App::Instance().score. The array length is written both here and in the header;
 * changing the count means changing both declarations, or the definition will not match the
 * extern.
 */
#include "rating/Wording.h"

namespace ovra {

// Provisional wording of our own, written to the form's structure (situation runs, one shared text for
// items 108 and 135, the rows already fixed for the form) until the published wording is dropped in.
// Each text is stored as it stands: no trimming, so item 153 keeps its trailing blank.

const std::array<const char*, 157> kItemTexts = {
    "",
    // situation 1
    "Greets tchr. warmly",               // 1
    "Waits for tchr. to greet first",    // 2
    "Rushes to claim tchr.'s notice",    // 3
    "Looks away when tchr. says hello",  // 4
    "Too restless to stop and greet",    // 5
    "Scowls and mutters at greeting",    // 6
    // situation 2
    "Asks for help when stuck",        // 7
    "Asks for help far too often",     // 8
    "Can't wait, interrupts to ask",   // 9
    "Refuses help when it's offered",  // 10
    "Too timid to ask for help",       // 11
    // situation 3
    "Blurts out answers w/o thinking",   // 12
    "Answers expect when bad mood",      // 13
    "Answers sensibly and in turn",      // 14
    "Answers in a whisper if at all",    // 15
    "Shrugs, won't even try to answer",  // 16
    // situation 4
    "Too listless to get started",          // 17
    "Follows directions readily",           // 18
    "Misses directions, mind wanders",      // 19
    "Needs directions given twice",         // 20
    "Ignores directions, stays aloof",      // 21
    "Keeps checking with tchr. anxiously",  // 22
    // situation 5
    "Accepts correction calmly",       // 23
    "Fidgets, can't keep still then",  // 24
    "Makes excuses for mistakes",      // 25
    "Turns away, won't listen",        // 26
    "Gets upset, close to tears",      // 27
    "Argues back, says it's unfair",   // 28
    // situation 6
    "Embarrassed, hides face",     // 29
    "Gets overexcited and silly",  // 30
    "Shows no pleasure at all",    // 31
    "Is plainly pleased",          // 32
    "Scorns it, spoils own work",  // 33
    // situation 7
    "Never offers to help",            // 34
    "Slips off when jobs handed out",  // 35
    "Too tired to bother",             // 36
    "Offers help now and then",        // 37
    "Would like to help but too shy",  // 38
    "Keen to be tchr.'s helper",       // 39
    "Does the job badly on purpose",   // 40
    // situation 8
    "Shows work with pride",          // 41
    "Rushes up before work is done",  // 42
    "Hides work, fears it's wrong",   // 43
    "Needs tchr. to say it's right",  // 44
    "Loses work before showing it",   // 45
    // situation 9
    "Pesters other pupils meanwhile",  // 46
    "Waits patiently for a turn",      // 47
    "Tells tales on classmates",       // 48
    "Clowns to win an audience",       // 49
    // situation 10
    "Starts, then drifts off task",  // 50
    "Tackles it with fair effort",   // 51
    "Says it's stupid, won't try",   // 52
    "Does own thing instead",        // 53
    // situation 11
    "Works steadily on own",          // 54
    "Out of seat every few minutes",  // 55
    "Stuck, afraid to ask anyone",    // 56
    "Just sits, doesn't start",       // 57
    "Yawns, head down on desk",       // 58
    // situation 12
    "Plays with things in desk",    // 59
    "Stares out window, far away",  // 60
    "Listens and joins in",         // 61
    "Distracted by every noise",    // 62
    "Chats to neighbour a lot",     // 63
    // situation 13
    "Hands it in on time",          // 64
    "Forgets it or loses it",       // 65
    "Parent seems to do it",        // 66
    "Half done, no effort shown",   // 67
    "Copies it from others",        // 68
    "Says was too tired to do it",  // 69
    // situation 14
    "Neat and careful",             // 70
    "Messy, many crossings out",    // 71
    "Slow, often left unfinished",  // 72
    "Bare minimum, no interest",    // 73
    "Careless slips throughout",    // 74
    "Scribbles rude words on it",   // 75
    "Varies from day to day",       // 76
    "Drifts off in the middle",     // 77
    // situation 15
    "Leaves paper blank, indifferent",  // 78
    "Very anxious, goes to pieces",     // 79
    "Finishes first, full of errors",   // 80
    "Does as well as able",             // 81
    "Can't sit through a test",         // 82
    "Looks at others' answers",         // 83
    // situation 16
    "Takes care of",                 // 84
    "Loses pencils, books, etc.",    // 85
    "Defaces books to get a laugh",  // 86
    // situation 17
    "Hangs back, though wants to join",  // 87
    "Too sluggish to take part",         // 88
    "Joins in readily",                  // 89
    "Plays only with younger ones",      // 90
    "Mopes about at playtime",           // 91
    // situation 18
    "Takes losing in good part",      // 92
    "Taunts the winners",             // 93
    "Wrecks game to get a reaction",  // 94
    "Won't play by the rules",        // 95
    "Flares up, hits out at once",    // 96
    // situation 19
    "A good team member",              // 97
    "Dashes about aimlessly",          // 98
    "Afraid of the ball, holds back",  // 99
    "Always wants to be captain",      // 100
    "Defies captain's calls",          // 101
    "Fouls others to be noticed",      // 102
    // situation 20
    "Has several good friends",       // 103
    "Has one close friend",           // 104
    "Friendly with anyone at all",    // 105
    "Too apathetic to seek friends",  // 106
    "Mixes with a rough crowd",       // 107
    "Is a follower",                  // 108
    "Leads a small group",            // 109
    // situation 21
    "Co-operates well",                // 110
    "Pokes and teases to get a rise",  // 111
    "Bosses others to show off",       // 112
    "Prefers to work alone",           // 113
    "Fidgety, distracts the group",    // 114
    "Refuses to do a share",           // 115
    // situation 22
    "Gives in without a word",        // 116
    "Stubborn, won't budge an inch",  // 117
    "Is picked on by others",         // 118
    "Holds own fairly",               // 119
    "Often used as a 'scapegoat'",    // 120
    // situation 23
    "Well liked by most",          // 121
    "Largely ignored by others",   // 122
    "Disliked for showing off",    // 123
    "Rejected, others keep away",  // 124
    // situation 24
    "Picks fights to look tough",  // 125
    "Lashes out when crossed",     // 126
    "Hits out without thinking",   // 127
    "Bullies smaller children",    // 128
    "Goads others into fights",    // 129
    "Loses control in a temper",   // 130
    "Has been cruel to animals",   // 131
    // situation 25
    "Steals from others' bags",       // 132
    "Takes money from tchr.'s desk",  // 133
    "Lies to cover up wrongdoing",    // 134
    "Is a follower",                  // 135
    "Grabs what wants on impulse",    // 136
    // situation 26
    "Makes sex. offensive gestures",  // 137
    "Damages school property",        // 138
    "In trouble with the police",     // 139
    "Smokes or drinks at school",     // 140
    "Has brought a knife to school",  // 141
    // situation 27
    "Often absent with vague ills",  // 142
    "Runs off from school grounds",  // 143
    "Persistant truancy",            // 144
    "Late most mornings",            // 145
    // situation 28
    "Bites nails or sucks thumb",  // 146
    "Acts on whims, no caution",   // 147
    "Takes wild dares",            // 148
    "Rocks or hums to self",       // 149
    "Wets or soils self",          // 150
    // situation 29
    "Has made unprovoked attacks teacher",  // 151
    "Shouts rude remarks in class",         // 152
    "Without warning throws ",              // 153
    "Screams when frustrated",              // 154
    "Cries for no clear reason",            // 155
    "Bangs head or hurts self",             // 156
};

// One question per situation, numbered as the situation it prompts for: question s goes with the
// s-th run of kItemTexts. For example, question 16, "Books and materials?", belongs with items 84
// to 86. The 29 questions after the empty element match kSituations in Situations.cpp, where the
// Up and Down buttons wrap from 1 to 29 and back. Adding or dropping a question without changing
// that count would leave a situation that can never be reached, or one with no question. The
// trailing number comments are only labels: the position in the array is what decides a question's
// number.
const std::array<const char*, 30> kQuestions = {
    "",
    "Greeting the tchr.?",            // 1
    "Asking tchr. for help?",         // 2
    "Answer questions",               // 3
    "Following tchr.'s directions?",  // 4
    "Being corrected by tchr.?",      // 5
    "Being praised by tchr.?",        // 6
    "Helping tchr. with jobs?",       // 7
    "Showing work to tchr.?",         // 8
    "Tchr. busy with others?",        // 9
    "Set a hard task by tchr.?",      // 10
    "Working alone at desk?",         // 11
    "Listening during lessons?",      // 12
    "Homework?",                      // 13
    "Quality of written work?",       // 14
    "Tests and quizzes?",             // 15
    "Books and materials?",           // 16
    "Joining in playground games?",   // 17
    "Losing at games?",               // 18
    "Team sports?",                   // 19
    "Choice of friends?",             // 20
    "Working with classmates?",       // 21
    "Stand her ground?",              // 22
    "Standing among classmates?",     // 23
    "Fighting and bullying?",         // 24
    "Other people's property?",       // 25
    "Conduct behind tchr.'s back?",   // 26
    "Attendance?",                    // 27
    "Nervous or odd habits?",         // 28
    "Suddent outbursts?",             // 29
};

// Six section headings, in the order the form lists them. Unlike the other two tables, these
// entries carry no number comments, so their order alone decides which heading is section n, from
// "Relationship with Teacher" as 1 to "Other Behaviors of Concern" as 6. Reordering or inserting a
// heading renumbers every section after it. Nothing in this table says which situations fall under
// a heading.
const std::array<const char*, 7> kSectionHeadings = {
    "",
    "Relationship with Teacher",
    "Coping with School Work",
    "Games and Play",
    "Relationships with Students",
    "Unsocialized Behvior",
    "Other Behaviors of Concern",
};

}  // namespace ovra
