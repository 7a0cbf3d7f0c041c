// The UI layer's side of DataToUi: toasts as floating texts. Installed at start-up by the application.
#pragma once

#include "data/seams/DataToUi.h"

namespace Quor {

class DataToUiImpl final : public DataToUi {
  public:
    // FlyHelper::Create: the toast rises on the overlay canvas.
    void ShowToast(const std::string& text) override;
};

}  // namespace Quor
