#pragma once

// Base of the action instances that this library hands to the host through ActionCreate. The
// host owns an instance until it passes it to ActionDestroy; each action export calls one virtual
// operation below.

#include "abi/QelAbi.h"

class QelObject;

class SignAction {
public:
    // `owner` is the object that created the action; it outlives the action.
    explicit SignAction(QelObject& owner);
    virtual ~SignAction();

    SignAction(const SignAction&) = delete;
    SignAction& operator=(const SignAction&) = delete;

    // True when the user accepted the edit, false when cancelled (nothing changed).
    virtual bool Edit();
    virtual void Execute();
    // The action's applet text and one-line description; built in the owner's scratch string
    // (QelObject::ReturnToHost) or text the action keeps.
    [[nodiscard]] virtual const char* Generate();
    [[nodiscard]] virtual const char* Info();
    // Reads or writes the action's record in the direction `archive.storing` says.
    virtual void Serialize(QelArchive& archive);
    virtual void ResourcePrepare();

    [[nodiscard]] QelObject& Owner() const { return *m_owner; }

private:
    QelObject* m_owner;
};
