#pragma once

// When the server ends every session at once, "Sessionout" leads to the login screen, whose
// automatic login gets a session that ends again, and so on: the student never reaches the login
// form. A session that came from the remembered login and ended before it served a single list
// therefore forgets the remembered login, so the next login screen waits for typed credentials.
namespace shell {

// A login filled the session; `automatic` when it used the remembered login.
void noteLogin(bool automatic);
// A list reply was read under the session's token.
void noteSessionServed();
// The server said the session ended. True, with the remembered login deleted, when that session
// came from an automatic login and served nothing.
bool forgetLoginIfSessionEndedAtOnce();

}  // namespace shell
