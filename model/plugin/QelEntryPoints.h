#pragma once

#include "abi/QelAbi.h"

// The object exports of one plug-in file as a QelInstance binds them. Valid only while the
// library that they came from stays loaded; all nullptr while nothing is bound.
struct QelEntryPoints {
    QelCheckFn QelCheck = nullptr;
    QelCreateFn QelCreate = nullptr;
    QelDestroyFn QelDestroy = nullptr;
    QelImageFn QelImage = nullptr;
    QelClassFn QelClass = nullptr;
    QelDescriptionFn QelDescription = nullptr;
    QelSizeGetFn QelSizeGet = nullptr;
    QelSizeSetFn QelSizeSet = nullptr;
    QelWindowSetFn QelWindowSet = nullptr;
    QelDrawFn QelDraw = nullptr;
    QelInitialiseFn QelInitialise = nullptr;
    QelPlayFn QelPlay = nullptr;
    QelStopFn QelStop = nullptr;
    QelWizardFn QelWizard = nullptr;
    QelSerializeFn QelSerialize = nullptr;
    QelStopActivityFn QelStopActivity = nullptr;
    ActionTotalFn ActionTotal = nullptr;
    ActionImageFn ActionImage = nullptr;
    ActionNameFn ActionName = nullptr;
    ActionDescriptionFn ActionDescription = nullptr;
    ActionExportFn ActionExport = nullptr;
    EventTotalFn EventTotal = nullptr;
    EventImageFn EventImage = nullptr;
    EventNameFn EventName = nullptr;
    EventDescriptionFn EventDescription = nullptr;
    EventExecuteFn EventExecute = nullptr;
    ResourcePrepareFn ResourcePrepare = nullptr;
    ResourceLoadFn ResourceLoad = nullptr;
    ResourceUnloadFn ResourceUnload = nullptr;
    ResourceGenerateFn ResourceGenerate = nullptr;
    ResourceTotalFn ResourceTotal = nullptr;
    ResourceGetFn ResourceGet = nullptr;
};

// The eight action-instance exports of one plug-in file, looked up once when the file is bound
// and shared by every action of that object (a project holds thousands of actions). Any of
// them may be nullptr: a plug-in without actions of its own need not export them.
struct ActionEntryPoints {
    ActionCreateFn ActionCreate = nullptr;
    ActionDestroyFn ActionDestroy = nullptr;
    ActionEditFn ActionEdit = nullptr;
    ActionExecuteFn ActionExecute = nullptr;
    ActionGenerateFn ActionGenerate = nullptr;
    ActionInfoFn ActionInfo = nullptr;
    ActionSerializeFn ActionSerialize = nullptr;
    ActionResourcePrepareFn ActionResourcePrepare = nullptr;
};
