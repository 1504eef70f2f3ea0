/*
 * Checks that setBusy() shows the wait cursor through the application's override cursor and that
 * setArrow() removes it entirely.
 */
#include "platform/override_cursor_pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace tavin::platform {
namespace {

TEST(OverrideCursorPointer, BusyIsTheWaitCursorAndOneArrowUndoesAnyNumberOfBusies)
{
    OverrideCursorPointer pointer;
    pointer.setBusy();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // A second busy followed by one arrow leaves no override, so busies do not stack.
    pointer.setBusy();
    pointer.setArrow();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // An arrow with nothing to undo keeps the override empty.
    pointer.setArrow();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}
}
