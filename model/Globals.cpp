// The project globals whose record types are those of the database tables
// defined beside this file; the others live with their own record classes.
#include "model/Globals.h"

#include "model/Class.h"
#include "model/GValInfo.h"
#include "model/SkillList.h"

VECTOR_CLASS<cGValInfo> g_GValInfoList;
VECTOR_CLASS<cClass> g_ClassList;
VECTOR_CLASS<cSkillList> g_SkillGroupList;
