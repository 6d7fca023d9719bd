/*
 * Gives an action its inert defaults: edits report cancelled, texts are empty, and executing,
 * serializing or preparing does nothing.
 */
#include "sign/plugin/SignAction.h"

SignAction::SignAction(QelObject& owner) : m_owner(&owner) {}

SignAction::~SignAction() = default;

bool SignAction::Edit()
{
    return false;
}

void SignAction::Execute() {}

const char* SignAction::Generate()
{
    return "";
}

const char* SignAction::Info()
{
    return "";
}

void SignAction::Serialize(QelArchive&) {}

void SignAction::ResourcePrepare() {}
