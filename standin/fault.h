#pragma once

namespace standin {

enum class FaultKind {
    // Holds the connection without a word until Server::releaseHeld (then answers as usual) or
    // until the server stops (then drops the connection).
    NoAnswer,
    // Waits `delayMs`, then answers as usual.
    Delay,
    Http500,
    // HTTP 200 with an HTML body.
    NotJson,
    // HTTP 200 with {"status": -2, ...}, whatever the token.
    SessionEnded,
    // Bundle record only: a random key of the real key's length in place of the real one.
    WrongKey,
    // Bundle bytes only: about half of the file, cut inside a cipher block.
    TruncatedBundle,
};

struct Fault {
    FaultKind kind = FaultKind::Http500;
    int delayMs = 0;
    // How many requests of the route it hits; negative: every one until cleared.
    int times = -1;
};

}  // namespace standin
