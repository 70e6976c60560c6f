#pragma once
#include <cstdint>
#include <string>

#include "framework/Application.h"
#include "framework/Array.h"

namespace ovra {

// The application object: the case record, the form wording and every
// reference table, shared by the windows for the life of the program.
class App : public fw::Application {
 public:
  App();
  // Does nothing; start-up runs it right after creating the object.
  virtual void Constructor() {}

  // The registered application object; throws when there is none.
  static App& Instance();

  std::string dirty;                    // "" no report, "yes" unprinted, "no" through the print dialog
  fw::Array1<std::string> ovra{156};    // item wording
  int64_t age = 0;                      // 5..17 when chosen
  int64_t sex = 0;                      // 0 Male, 1 Female, else not chosen
  fw::Array1<int64_t> score{156};       // 1 marked, 0 not
  fw::Array1<std::string> q{29};        // situation questions
  fw::Array1<std::string> sit{6};       // section headings
  fw::Array2<int64_t> qpoint{29, 2};    // first and last item of each situation
  fw::Array1<int64_t> sitpoint{29};     // section of each situation
  int64_t p = 0;                        // situation on screen, 0 until "Enter Data"
  fw::Array1<std::string> factor{156};  // scale code of each item
  fw::Array2<std::string> ovr{53, 2};   // norm tables: row raw score, col 1 T, col 2 percentile
  fw::Array2<std::string> unr{23, 2};
  fw::Array2<std::string> adh{19, 2};
  fw::Array2<std::string> sap{13, 2};
  fw::Array2<std::string> sai{13, 2};
  fw::Array2<std::string> opd{12, 2};
  fw::Array2<std::string> dif{13, 2};
  fw::Array2<std::string> avo{10, 2};
  fw::Array2<std::string> del{10, 2};
  fw::Array2<std::string> leh{11, 2};
  fw::Array1<std::string> gTitle{22};    // profile type titles
  fw::Array1<std::string> typemean{22};  // mean profiles as text
  fw::Array2<int64_t> gArray{22, 6};     // mean profiles as numbers
  std::string name;                      // pupil's name as typed
  fw::Array1<int64_t> situpeers{155};    // situational T-scores by summed value
  fw::Array1<int64_t> situacad{158};
  fw::Array1<int64_t> situteach{96};
};

}  // namespace ovra
