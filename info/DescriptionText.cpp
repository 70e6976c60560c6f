#include "info/DescriptionText.h"

namespace ovra {

// Provisional wording of our own for the purpose, the two references and the closing notice; the
// authors, publisher, place and journal named here are invented placeholders. The title line and the
// two headings of the references are fixed. Lines are separated by a single CR; the last has none.
const char* const kDescriptionText =
    "OVRA Zorevodav\r"
    "\r"
    "\r"
    "OVRA Zorevodav assists users of the Observational Vignette Rating of Adjustment (OVRA), "
    "a behavioural assessment scale, in scoring a completed teacher's rating form. Its use is"
    " authorised only for professionals who have purchased the OVRA protocols and who follow "
    "the instructions given in the OVRA manual.\r"
    "\r"
    "Complete instructions on use of the OVRA are found in:\r"
    "The OVRA Development Team (2001). Manual for the OVRA Scale. Exampleville: Fictitious "
    "Press.\r"
    "\r"
    "Specific information about situtype scoring is found in:\r"
    "Writer One, Writer Two & Writer Three (2003). Situation types in teachers' ratings of "
    "pupil behaviour. Imaginary Journal of Classroom Conduct, 9, 34-56.\r"
    "\r"
    "Copyright (c) The OVRA Development Team. All rights reserved. This program is provided "
    "as is, without warranty or guarantee of any kind. Its results support, and never "
    "replace, professional judgement: users must always exercise professional caution.";

}  // namespace ovra
