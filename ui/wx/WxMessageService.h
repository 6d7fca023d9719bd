#pragma once

#include "model/services/MessageService.h"

// Message boxes as wx dialogs over the program's top window, captioned with the program's name.
class WxMessageService final : public MessageService {
public:
    MessageAnswer ShowMessage(const MessageRequest& request) override;
    void Beep() override;
};
