#pragma once

class QString;
class TestApp;

/// The drop-down, as a user reaches it.
namespace DropDown {

/// Taps the handle and waits for the sheet.
void open(TestApp& client);
/// Opens it, taps the entry that reads so and waits for what follows.
void choose(TestApp& client, const QString& entry);

} // namespace DropDown
