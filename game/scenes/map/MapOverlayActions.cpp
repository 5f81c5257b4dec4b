// The message and picture actions of map events: showing, replacing and
// erasing by ID, and holding the event by the display duration.
#include <iterator>

#include "game/GameGlobals.h"
#include "game/SceneManager.h"
#include "game/gfx/Input.h"
#include "game/gfx/Thread.h"
#include "game/scenes/map/MapScene.h"
#include "model/Event.h"

namespace {

// The system sound of a message or picture appearing and being dismissed.
const int kOverlaySound = 13;

// Integer parameter i of the action.
int Param(const cEventAct* act, int i) { return act->m_Ints.At(i); }

template <class T> typename LIST_CLASS<T>::iterator PositionIn(LIST_CLASS<T>& list, int position)
{
    // Out of range gives end(), so an erase is skipped and an insert goes at the back.
    if (position < 0 || position >= list.Count()) return list.end();
    return std::next(list.begin(), position);
}

// The position of a surface in the picture surface lists; -1 when absent.
int SurfaceIndexOf(const SD* surface)
{
    int index = 0;
    // Entries are compared by address, so only a surface that is itself an element of
    // g_PictureSurfaces is found.
    for (const SD& entry : g_PictureSurfaces) {
        if (&entry == surface) return index;
        ++index;
    }
    return -1;
}

// A message's time in tenths of a second as frames at the frame rate.
int MessageFrames(int tenths, int frameRate)
{
    // Tenths times 6 gives frames at 60 a second, then scaled to the frame rate; a rate of 0 or
    // less counts as 60. 25 tenths at 30 fps: 150 / 2 = 75 frames.
    return (int)((double)tenths * 6 / (60.0 / (frameRate > 0 ? frameRate : 60)));
}

// With no input device the button never counts as pressed.
bool AdvancePressed() { return g_Input.Count() > 0 && (g_Input.At(0).m_wButton & BTN_Z) != 0; }

// The game loop thread plays this entry of the sound table when it serves the request.
void PostOverlaySound() { g_EventThread.PostMsg(EVREQ_SOUND, kOverlaySound, 0); }

// The wait of a message or picture action after its set-up; 1 when it is
// over. counter is the record's frames left in the timed mode.
template <class END>
int WaitByDuration(cMapScene* scene, int mode, int* counter, END end)
{
    // Until-button draws the waiting frame until Z; timed counts down, so a counter of 3 gives
    // three waiting frames and ends on the fourth.
    switch (mode) {
    case OVERLAY_UNTIL_BUTTON:
        if (!AdvancePressed()) {
            scene->DrawMapFrameWaiting(1);
            return 0;
        }
        PostOverlaySound();
        end();
        return 1;
    case OVERLAY_TIMED:
        if (--*counter >= 0) {
            scene->DrawMapFrameWaiting(1);
            return 0;
        }
        end();
        return 1;
    // Any other mode finishes at once without end(), so the overlay stays shown.
    default:
        scene->DrawMapFrame();
        return 1;
    }
}

}  // namespace

// ---- the lists ----

void cMapScene::RemoveMessageAt(int position)
{
    auto it = PositionIn(m_Messages, position);
    if (it != m_Messages.end()) m_Messages.erase(it);
}

void cMapScene::RemovePictureAt(int position)
{
    auto it = PositionIn(m_Pictures, position);
    if (it != m_Pictures.end()) m_Pictures.erase(it);
}

// Matching by address finds the exact element a message's m_lpPicture points to.
void cMapScene::RemovePicture(const cEventPicture* picture)
{
    for (auto it = m_Pictures.begin(); it != m_Pictures.end(); ++it)
        if (&*it == picture) {
            m_Pictures.erase(it);
            return;
        }
}

cEventPicture& cMapScene::InsertPictureAt(int position, const cEventPicture& picture)
{
    // Inserts before the position, or at the back when it is out of range, and returns the new
    // element.
    return *m_Pictures.insert(PositionIn(m_Pictures, position), picture);
}

// ---- messages ----

int cMapScene::SetupEventMessage()
{
    const cEventAct* act = m_lpAct;
    // Parameter 15 asks to erase; parameter 13 says the message has an ID, and parameter 14 holds
    // that ID.
    const int erase = Param(act, 15);
    const char* text = act->m_Texts.At(0).c_str();
    int replacedAt = -1;
    if (Param(act, 13)) {
        int position = 0;
        auto found = m_Messages.begin();
        for (; found != m_Messages.end(); ++found, ++position)
            if (found->m_bHasId && found->m_nId == Param(act, 14)) break;
        if (found == m_Messages.end()) {
            // Erasing an ID that is not shown does nothing; 0 makes ActMessage finish at once.
            if (erase) return 0;
        } else {
            // A found message's attached picture is always dropped; a new one is added below when
            // parameter 16 asks for it.
            if (found->m_lpPicture) {
                found->m_lpPicture->ReleaseSurface();
                RemovePicture(found->m_lpPicture);
                found->m_lpPicture = nullptr;
            }
            if (erase) {
                found->ReleaseSurface();
                m_Messages.erase(found);
                return 0;
            }
            STRING_CLASS expanded = text;
            ExpandMessageText(expanded);
            int w = 0, h = 0;
            GetMessageWindowSize(Param(act, 11), &w, &h, expanded.c_str());
            // Same window size: the message is set up again in place, and -2 marks that nothing is
            // inserted. Another size: it is removed and the new one goes into the same position,
            // keeping the order.
            if (w == found->m_nWidth && h == found->m_nHeight) {
                found->SetupAgain(text, Param(act, 0), Param(act, 1), Param(act, 2), Param(act, 3), Param(act, 4),
                                  Param(act, 5), Param(act, 6), Param(act, 7),
                                  MessageFrames(Param(act, 8), g_SceneManager.m_nFrameRate), Param(act, 9), 0, 0,
                                  Param(act, 12), Param(act, 10), Param(act, 11), Param(act, 13), Param(act, 14));
                m_nMessagePos = position;
                replacedAt = -2;
            } else {
                found->ReleaseSurface();
                m_Messages.erase(found);
                replacedAt = position;
            }
        }
    } else if (erase) {
        return 0;
    }
    if (replacedAt != -2) {
        auto at = replacedAt >= 0 ? PositionIn(m_Messages, replacedAt) : m_Messages.end();
        auto made = m_Messages.emplace(at);
        made->Setup(text, Param(act, 0), Param(act, 1), Param(act, 2), Param(act, 3), Param(act, 4), Param(act, 5),
                    Param(act, 6), Param(act, 7), MessageFrames(Param(act, 8), g_SceneManager.m_nFrameRate),
                    Param(act, 9), 0, 0, Param(act, 12), Param(act, 10), Param(act, 11), Param(act, 13),
                    Param(act, 14), 0);
        m_nMessagePos = replacedAt >= 0 ? replacedAt : m_Messages.Count() - 1;
    }
    // The appearing sound plays only for messages that wait for a button.
    if (Param(act, 7) == OVERLAY_UNTIL_BUTTON) PostOverlaySound();
    if (Param(act, 16)) {
        // The picture takes the message's wait mode and time (parameters 7 to 9) and is linked to
        // the message.
        cEventMessage& message = m_Messages.At(m_nMessagePos);
        m_Pictures.emplace_back();
        message.m_lpPicture = &m_Pictures.back().Setup(
            Param(act, 17), 0, 0, 0, Param(act, 19), Param(act, 20), 1, 1, Param(act, 25), Param(act, 21),
            Param(act, 22), Param(act, 23), Param(act, 7), Param(act, 8), Param(act, 9), 0, 0, 0, 0, 0, &message,
            Param(act, 18));
        m_nPicturePos = m_Pictures.Count() - 1;
    }
    return 1;
}

int cMapScene::ActMessage(cMapScene* scene)
{
    if (scene->m_nSubState == 0) {
        // A set-up returning 0 was an erase, so the action ends without waiting.
        if (!scene->SetupEventMessage()) return 1;
        scene->m_nSubState = 1;
    }
    if (scene->m_nSubState != 1) return 0;
    const cEventAct* act = scene->m_lpAct;
    cEventMessage& message = scene->m_Messages.At(scene->m_nMessagePos);
    // Dismissing removes the message, and its picture when one was added, at the positions stored
    // during set-up.
    return WaitByDuration(scene, Param(act, 7), &message.m_nTime, [scene, act, &message] {
        message.ReleaseSurface();
        scene->RemoveMessageAt(scene->m_nMessagePos);
        if (Param(act, 16)) {
            scene->m_Pictures.At(scene->m_nPicturePos).ReleaseSurface();
            scene->RemovePictureAt(scene->m_nPicturePos);
        }
    });
}

// ---- pictures ----

int cMapScene::SetupEventPicture()
{
    const cEventAct* act = m_lpAct;
    // Parameter 3 asks to erase; parameter 1 says the picture has an ID, and parameter 2 holds
    // that ID.
    const int erase = Param(act, 3);
    int replacedAt = -1;
    int surfaceIndex = -1;
    if (Param(act, 1)) {
        int position = 0;
        auto found = m_Pictures.begin();
        for (; found != m_Pictures.end(); ++found, ++position)
            if (found->m_bHasId && found->m_nId == Param(act, 2)) break;
        if (found != m_Pictures.end()) {
            // The replaced picture's surface index is kept so its replacement can reuse that
            // surface.
            surfaceIndex = SurfaceIndexOf(found->m_lpSurface);
            found->ReleaseSurface();
            m_Pictures.erase(found);
            replacedAt = position;
        }
        // An erase by ID ends here whether or not a picture was found and removed.
        if (erase) return 0;
    } else if (erase) {
        return 0;
    }
    const int insert = replacedAt >= 0;
    // A replacement goes into the old position; a new picture goes at the back.
    cEventPicture& picture = insert ? InsertPictureAt(replacedAt, cEventPicture()) : *m_Pictures.emplace(m_Pictures.end());
    // Only the low 16 bits of parameter 0 and the low 8 bits of parameter 11 are used.
    picture.Setup(Param(act, 0) & 0xFFFF, Param(act, 4), Param(act, 5), Param(act, 6), Param(act, 7), Param(act, 8),
                  Param(act, 12), Param(act, 13), Param(act, 14), Param(act, 9), Param(act, 10), Param(act, 11) & 0xFF,
                  Param(act, 15), Param(act, 16), Param(act, 17), 0, Param(act, 1), Param(act, 2),
                  insert && surfaceIndex >= 0, surfaceIndex, nullptr, 0);
    if (Param(act, 15) == OVERLAY_UNTIL_BUTTON) PostOverlaySound();
    m_nPicturePos = insert ? replacedAt : m_Pictures.Count() - 1;
    return 1;
}

int cMapScene::ActPicture(cMapScene* scene)
{
    if (scene->m_nSubState == 0) {
        if (!scene->SetupEventPicture()) return 1;
        scene->m_nSubState = 1;
    }
    if (scene->m_nSubState != 1) return 0;
    cEventPicture& picture = scene->m_Pictures.At(scene->m_nPicturePos);
    // Dismissing releases the picture's surface and removes it at the position stored during
    // set-up.
    return WaitByDuration(scene, Param(scene->m_lpAct, 15), &picture.m_nTime, [scene, &picture] {
        picture.ReleaseSurface();
        scene->RemovePictureAt(scene->m_nPicturePos);
    });
}
