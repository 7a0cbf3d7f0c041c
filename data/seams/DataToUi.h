// What the data layer needs of the UI layer: showing a toast.
//
// The save stores tell the player about a save file that could not be read, a finished bounty and refused
// item operations with a toast. Implemented by the UI layer (ui/seams/DataToUiImpl: a floating toast) and
// installed at start-up.
#pragma once

#include <string>
#include <string_view>

#include "foundation/seams/Seam.h"

namespace Quor {

class DataToUi : public Seam<DataToUi> {
  public:
    static constexpr std::string_view kName = "DataToUi";
    virtual ~DataToUi() = default;

    // Shows `text` as a toast.
    virtual void ShowToast(const std::string& text) = 0;

  protected:
    DataToUi() = default;
};

}  // namespace Quor
