// The dictionary functions of the engine of one direction, so that each dialog calls the
// engine of the current direction through one table.
#pragma once

#include "JAZHXL.h"
#include "SegmentationValues.h"
#include "ZHJAXL.h"

struct CDictionaryEngine {
    CheckIfUDicFile_JCFn check;
    nCreatUserDic_JCFn create;
    nGetUserDicInfo_JCFn info;
    nListDataFromUserDic_JCFn list;
    nUpdateUserDic_JCFn update;
    nReadJCDicDataFn read;
    nJCDicOrderChangeFn jcOrderChange;  // JC only
    nCJDicOrderChangeFn cjOrderChange;  // CJ only
    Japanese_Chinese_Kanzi_ProcessFn kanzi;
    nGetKatsuForm_GobiFn ending;        // the JC engine's, for both directions
    UserDicMerge_JCFn merge;
};

// The functions of the engine DLLs the program is linked with.
const CDictionaryEngine& DictionaryEngineOf(TransDirection direction);
