#pragma once

#include <string>

namespace Platform {

// The captions of the desktop share sheet's rows; the app passes its localised texts.
struct ShareSheetTexts {
  std::string copyText = "Copy text";
  std::string savePicture = "Save picture";
  std::string sendEmail = "Send by e-mail";
};

}  // namespace Platform
