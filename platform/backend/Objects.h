#pragma once
// What the backend keeps: records by class, users, push installations and file
// descriptions. Plain values; the client copies them into and out of requests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/Acl.h"
#include "platform/backend/Value.h"
#include "platform/formats/DateTime.h"

namespace engine::backend {

// Object id and UTC dates, set by the service when an object is saved.
class Stored {
 public:
  const std::string& ObjectId() const { return m_objectId; }
  void SetObjectId(std::string id) { m_objectId = std::move(id); }
  bool IsSaved() const { return !m_objectId.empty(); }
  DateTime CreateDate() const { return m_created; }
  DateTime UpdateDate() const { return m_updated; }
  void SetDates(DateTime created, DateTime updated) {
    m_created = created;
    m_updated = updated;
  }

 private:
  std::string m_objectId;
  DateTime m_created = DateTime::FromTicks(0, DateTimeKind::Utc);
  DateTime m_updated = DateTime::FromTicks(0, DateTimeKind::Utc);
};

class Record : public Stored, public FieldBag {
 public:
  Record() = default;
  explicit Record(std::string className) : m_className(std::move(className)) {}

  static std::shared_ptr<Record> Make(std::string className) { return std::make_shared<Record>(std::move(className)); }
  // The record a reference points to, to be fetched.
  static std::shared_ptr<Record> FromReference(const Reference& ref) {
    auto r = Make(ref.className);
    r->SetObjectId(ref.objectId);
    return r;
  }

  const std::string& ClassName() const { return m_className; }
  Reference ToReference() const { return {m_className, ObjectId()}; }

  // Unset: a new record gets public read and write, a saved one keeps its list.
  const std::optional<Acl>& AccessList() const { return m_acl; }
  void SetAccessList(Acl acl) { m_acl = std::move(acl); }
  void ClearAccessList() { m_acl.reset(); }

 private:
  std::string m_className;
  std::optional<Acl> m_acl;
};

// A user as its own session sees it; the password never leaves the service.
class User : public Stored, public FieldBag {
 public:
  const std::string& UserName() const { return m_userName; }
  void SetUserName(std::string name) { m_userName = std::move(name); }

 private:
  std::string m_userName;
};

// This device's push installation: fields such as "language".
class Installation : public Stored, public FieldBag {};

struct FileInfo {
  std::string name;
  uint64_t size = 0;
  DateTime createDate = DateTime::FromTicks(0, DateTimeKind::Utc);
  DateTime updateDate = DateTime::FromTicks(0, DateTimeKind::Utc);
  Acl acl;
};

}  // namespace engine::backend
