// The saved state of one feature, as plain data. An entry names its members once, in List, and that list resets,
// loads and saves it. Whoever changes a member calls Profile::Save; an operation saves only where it says so.
#pragma once

namespace rummage {

class Fields;
class Json;

class ProfileEntry {
public:
    ProfileEntry() = default;
    ProfileEntry(const ProfileEntry&) = delete;
    virtual ~ProfileEntry() = default;

    virtual void Reset();

    /// Changes nothing when `node` is null or missing, and throws a JsonError when its shape is wrong.
    virtual void Load(const Json& node);

    virtual Json Save();

    /// Takes over what older files kept elsewhere in the document. Runs once every entry has loaded.
    virtual void Migrate(const Json& /*document*/) { }

protected:
    /// Resets all but the members that outlast an event.
    void ResetEvent();

private:
    virtual void List(Fields& fields) = 0;
};

} // namespace rummage
