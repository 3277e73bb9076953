// The client's user requests: sign-up, log-in, log-out, save and delete.
#include "platform/backend/ClientCore.h"

namespace engine::backend {
namespace {
Error NotLoggedIn() { return Error::Service(codes::kUnauthorized, "not logged in"); }

// An error from the server passes through unchanged. With validation on, a success must also bring
// a session and a well-formed user id, or it becomes a server error.
Error ValidateSignIn(const Client::Core& core, const Result<SignedIn>& r) {
  if (!core.settings.validateResponses || !r.Ok()) return r.error;
  bool ok = !r.value.session.empty() && IsObjectId(r.value.user.ObjectId());
  return ok ? Error{} : Error::Service(codes::kServerError, "the answer failed validation");
}
}  // namespace

// Shared path of SignUp and LogIn: `ask` runs at once and only if the gate lets the call through,
// while session and user change when the answer arrives. A failure leaves whoever was logged in as
// they were.
void Client::SignIn(Call call, const std::function<Result<SignedIn>(Core&)>& ask, Done done) {
  Result<SignedIn> r;
  if (auto gate = Gate(call)) {
    r.error = *gate;
  } else {
    r = ask(*m_core);
    r.error = ValidateSignIn(*m_core, r);
  }
  Deliver([r = std::move(r), done = std::move(done)](Core& c) {
    if (r.Ok()) {
      c.session = r.value.session;
      // A new object each time: pointers taken earlier from CurrentUser keep showing the old user.
      c.user = std::make_shared<User>(r.value.user);
    }
    if (done) done(r.error);
  });
}

void Client::SignUp(const std::string& userName, const std::string& password, Done done) {
  SignIn(
      Call::SignUp,
      [&](Core& c) {
        if (auto hook = c.beforeSignUp) hook(userName, password);  // a copy: the hook may replace itself
        return c.server->SignUp(userName, password);
      },
      std::move(done));
}

void Client::LogIn(const std::string& userName, const std::string& password, Done done) {
  SignIn(Call::LogIn, [&](Core& c) { return c.server->LogIn(userName, password); }, std::move(done));
}

void Client::LogOut(Done done) {
  Error err;
  if (auto gate = Gate(Call::LogOut)) {
    err = *gate;
  } else {
    // There is no check for a current user here; with nobody logged in the server is asked with an
    // empty session.
    err = m_core->server->LogOut(m_core->session);
  }
  // The session is remembered to be compared later: if this log-out was sent for session A and a
  // log-in has set B by then, B and its user stay.
  const std::string session = m_core->session;
  Deliver([err, session, done = std::move(done)](Core& c) {
    // A log-in answered meanwhile keeps its new session.
    if (!err && c.session == session) {
      c.session.clear();
      c.user.reset();
    }
    if (done) done(err);
  });
}

std::shared_ptr<User> Client::CurrentUser() const { return m_core->user; }

void Client::SaveUser(Done done) {
  Result<User> r;
  auto user = m_core->user;
  if (auto gate = Gate(Call::SaveUser)) {
    r.error = *gate;
  } else if (!user) {
    r.error = NotLoggedIn();
  } else {
    r = m_core->server->SaveUser(m_core->session, *user);
  }
  // The answer goes to the user object that was sent, even if another has become current
  // meanwhile. Only fields and dates are written back, not the name or object id.
  Deliver([r = std::move(r), user, done = std::move(done)](Core&) {
    if (r.Ok() && user) {
      user->ReplaceFields(r.value.AllFields());
      user->SetDates(r.value.CreateDate(), r.value.UpdateDate());
    }
    if (done) done(r.error);
  });
}

void Client::DeleteCurrentUser(Done done) {
  Error err;
  auto user = m_core->user;
  if (auto gate = Gate(Call::DeleteUser)) {
    err = *gate;
  } else if (!user) {
    err = NotLoggedIn();
  } else {
    err = m_core->server->DeleteUser(m_core->session);
  }
  Deliver([err, user, done = std::move(done)](Core& c) {
    // Compared by object, not by name: every successful sign-in makes a new User, so one that was
    // answered meanwhile is not logged out by this.
    if (!err && c.user == user) {
      c.session.clear();
      c.user.reset();
    }
    if (done) done(err);
  });
}

void Client::ChangePassword(const std::string& current, const std::string& next, Done done) {
  Error err;
  if (auto gate = Gate(Call::ChangePassword)) {
    err = *gate;
  } else if (!m_core->user) {
    err = NotLoggedIn();
  } else {
    err = m_core->server->ChangePassword(m_core->session, current, next);
  }
  // Nothing of the client's state changes here; session and current user stay as they are.
  Deliver([err, done = std::move(done)](Core&) {
    if (done) done(err);
  });
}

}  // namespace engine::backend
