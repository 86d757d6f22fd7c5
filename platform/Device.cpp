/*
 * Notes each link request before handing it to the opener, if one is installed, and owns the
 * opener and toast it is given.
 */
#include "platform/Device.h"

#include "platform/device/LinkOpener.h"
#include "platform/device/Toast.h"

namespace ma {

Device::Device() = default;
// Defined here because the unique_ptr members need the complete types to delete them.
Device::~Device() = default;

void Device::OpenLink(const std::string& url) {
    openedLinks_.push_back(url);
    if (linkOpener_) linkOpener_->Open(url);
}

void Device::SetLinkOpener(std::unique_ptr<LinkOpener> opener) {
    linkOpener_ = std::move(opener);
}

void Device::SetToast(std::unique_ptr<Toast> toast) {
    toast_ = std::move(toast);
}

}  // namespace ma
