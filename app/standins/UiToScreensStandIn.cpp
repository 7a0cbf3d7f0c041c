/*
 * Turns each popup request into one warning through NoPopup and answers the skill editor and
 * filter queries with empty results. The requests' arguments are dropped, so the log tells the
 * kind of link but not which item was tapped.
 */
#include "app/standins/UiToScreensStandIn.h"

#include <string_view>

#include "engine/core/Log.h"
#include "ui/text/EventText.h"

namespace quorapp {
namespace {

// The key is copied into a string because a string_view cannot be joined to one with +.
void NoPopup(std::string_view key) {
    engine::Log::Warning(std::string("EventText: no popup is installed for the link key ") +
                         std::string(key));
}

}  // namespace

void UiToScreensStandIn::OpenSkillPopup(std::int64_t, std::int32_t) {
    NoPopup(Quor::EventText::Key_玩家技能);
}
void UiToScreensStandIn::OpenArmorTypePopup(std::int64_t, Quor::Data::Enum_ItemQuality::Enum) {
    NoPopup(Quor::EventText::Key_装备类型);
}
void UiToScreensStandIn::OpenArmorPopup(std::int64_t) {
    NoPopup(Quor::EventText::Key_装备实体);
}
void UiToScreensStandIn::OpenGeneraterPopup(const std::string&) {
    NoPopup(Quor::EventText::Key_生成物);
}
void UiToScreensStandIn::OpenSummonedPopup(const std::string&) {
    NoPopup(Quor::EventText::Key_召唤物);
}
void UiToScreensStandIn::OpenKeywordPopup(const std::string&, const std::string&) {
    NoPopup(Quor::EventText::Key_关键词);
}

std::vector<Quor::PropertyFilter*> UiToScreensStandIn::PropertyFilterRows() {
    return {};
}
// No value means that no editor slot is selected, which differs from index 0.
std::optional<int> UiToScreensStandIn::ConfigSkillIndex() {
    return std::nullopt;
}
void UiToScreensStandIn::ClearConfigSkillCell(int) {}

}  // namespace quorapp
