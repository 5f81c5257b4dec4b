/*
 * Queues requests first in, first out: PostMsg appends at the back and TakeRequest removes from
 * the front, both under m_Lock.
 */
#include "game/gfx/Thread.h"

void THREAD_CLASS::PostMsg(int kind, int value, int value2)
{
    EVENT_REQUEST request;
    request.nKind = kind;
    request.nValue = value;
    request.nValue2 = value2;
    std::lock_guard<std::mutex> lock(m_Lock);
    m_MsgList.push_back(request);
}

int THREAD_CLASS::TakeRequest(EVENT_REQUEST* out)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_MsgList.empty()) return 0;
    *out = m_MsgList.front();
    m_MsgList.pop_front();
    return 1;
}
