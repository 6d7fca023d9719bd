#pragma once

#include "model/publish/PublishWindow.h"

// The Publish dialog over the program's top window.
class WxPublishWindow final : public PublishWindow {
public:
    std::optional<std::string> RunPublish(Doc& document, const std::string& pagePath) override;
};
