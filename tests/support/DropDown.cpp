/*
 * Opens the drop-down and picks entries by tapping, letting the animations end after each step.
 */
#include "support/DropDown.h"

#include "support/TestApp.h"

namespace DropDown {

void open(TestApp& client)
{
    ui::tap(QPointF(40, 40));
    client.finishAnimations();
}

void choose(TestApp& client, const QString& entry)
{
    open(client);
    ui::tapText(entry, client.app().persistentMenu());
    client.finishAnimations();
}

} // namespace DropDown
