#include "mirq/MirqPlatform.h"

#include "api/api_guard.h"
#include "platform/messages.h"
#include "platform/paths.h"

void MirqSetMessageHandler(MirqMessageHandler handler, void* user) try {
  mirq::SetMessageHandler(handler, user);
} MIRQ_API_CATCH_VOID

long MirqSetApplicationFolder(const wchar_t* folder) try {
  if (!folder) return E_FAIL;
  return mirq::SetApplicationFolder(folder) ? S_OK : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)
