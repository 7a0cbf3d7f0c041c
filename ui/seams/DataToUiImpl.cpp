/*
 * Passes each toast request straight to FlyHelper, which makes the floating text.
 */
#include "ui/seams/DataToUiImpl.h"

#include "ui/text/FlyHelper.h"

namespace Quor {

void DataToUiImpl::ShowToast(const std::string& text) {
    FlyHelper::Create(text);
}

}  // namespace Quor
