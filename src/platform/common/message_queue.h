// message_queue.h -- the window messages a backend has made from the system's
// events but not yet handed to the game, oldest first. A new size replaces a
// size still waiting: only the last one tells the window's size, and a drag
// of the border sends one per mouse step, far more than the queue holds. A
// full queue drops the newest of the rest, as a bounded system queue would.
#pragma once

#include "platform/platform.h"

template <int capacity>
struct PlatMessageQueue {
    PlatMessage items[capacity];
    int first = 0, count = 0;

    bool empty() const { return count == 0; }
    void push(const PlatMessage& message) {
        if (message.kind == PlatMessageKind::size)
            for (int i = 0; i < count; ++i) {
                PlatMessage& waiting = items[(first + i) % capacity];
                if (waiting.kind == PlatMessageKind::size) {
                    waiting = message;
                    return;
                }
            }
        if (count == capacity) return;
        items[(first + count) % capacity] = message;
        ++count;
    }
    bool pop(PlatMessage* message) {
        if (count == 0) return false;
        *message = items[first];
        first = (first + 1) % capacity;
        --count;
        return true;
    }
    void clear() { first = count = 0; }
};

// A message of the given kind with nothing else set.
inline PlatMessage makeMessage(PlatMessageKind kind) {
    PlatMessage message{};
    message.kind = kind;
    return message;
}
