// The special-operation step: rolls its chance, then runs its list of special operations in list order on
// (source, target, this step, record). The chance p is m_commonValue for the record's skill and armour piece;
// a uniform r in [0, 1] is drawn and nothing runs when p < r, so with several operations all or none run. A
// shared read-only asset of the package.
#pragma once

#include <vector>

#include "combat/execute/Data_Execute_Base.h"
#include "combat/steps/Data_SpecialOperation_Base.h"
#include "engine/assets/AssetRef.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Execute_SpecialOperation : public Data_Execute_Base {
  public:
    struct Item {
        void Read(engine::JsonReader& reader);
        engine::AssetRef<Data_SpecialOperation_Base> m_data_specialOperation;
    };

    void Read(engine::JsonReader& reader) override;
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    Tools::ValueHelper::CommonValue m_commonValue;  // the chance in [0, 1]
    std::vector<Item> m_list_item;
};

}  // namespace Quor
