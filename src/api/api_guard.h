// No exception leaves an exported member: each body is a function-try-block whose handler
// shows what went wrong, naming the member, and returns the member's failure value.
#pragma once

namespace mirq {

// Shows the exception being handled; call only from a handler.
void ReportApiException(const char* member) noexcept;

}  // namespace mirq

#define MIRQ_API_CATCH(failure)                          \
  catch (...) {                                          \
    mirq::ReportApiException(__PRETTY_FUNCTION__);       \
    return failure;                                      \
  }
#define MIRQ_API_CATCH_VOID                              \
  catch (...) {                                          \
    mirq::ReportApiException(__PRETTY_FUNCTION__);       \
  }
