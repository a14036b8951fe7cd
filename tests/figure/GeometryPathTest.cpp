#include "figure/GeometryPath.h"

#include <gtest/gtest.h>

namespace {

TEST(ConvertGeometryPathTest, BlanksAfterThePathAndSlashSeparators) {
    const struct {
        const char* rest;  // the line after figureResFile
        const char* path;
        const char* fileName;
        bool rooted;
    } cases[] = {
        // Blanks and tabs after the closing quote, or after an unquoted path, are not the path's.
        {" \":Runtime:geometries:Kit:Shirt.obj\"  ", "\\Runtime\\geometries\\Kit\\Shirt.obj",
         "Shirt.obj", false},
        {" \":Runtime:geometries:Kit:Shirt.obj\"\t", "\\Runtime\\geometries\\Kit\\Shirt.obj",
         "Shirt.obj", false},
        {" :Runtime:Kit:Shirt.obj \t ", "\\Runtime\\Kit\\Shirt.obj", "Shirt.obj", false},
        {" Runtime\\Kit\\Shirt.obj  ", "\\Runtime\\Kit\\Shirt.obj", "Shirt.obj", false},
        {" \"C:\\Poser\\Shirt.obj\" \t", "C:\\Poser\\Shirt.obj", "Shirt.obj", false},
        // Blanks inside the quotes stay.
        {" \":Runtime:My Shirt.obj \" ", "\\Runtime\\My Shirt.obj ", "My Shirt.obj ", false},
        // "/" separates as "\" does, also beside it.
        {" \"Runtime/geometries/Kit/Shirt.obj\"", "\\Runtime\\geometries\\Kit\\Shirt.obj",
         "Shirt.obj", false},
        {" Runtime/geometries\\Kit/Shirt.obj", "\\Runtime\\geometries\\Kit\\Shirt.obj", "Shirt.obj",
         false},
        {" \"C:/Poser/Runtime/Shirt.obj\"", "C:\\Poser\\Runtime\\Shirt.obj", "Shirt.obj", false},
        {" Runtime/../../Shirt.obj", "\\Runtime\\..\\..\\Shirt.obj", "Shirt.obj", false},
        // In a Mac path a "/" belongs to its folder's name.
        {" :Runtime:AC/DC:Shirt.obj", "\\Runtime\\AC/DC\\Shirt.obj", "Shirt.obj", false},
        // A Windows path from the root of its disk.
        {" \"\\home\\me\\Shirt.obj\"", "\\home\\me\\Shirt.obj", "Shirt.obj", true},
        {" /home/me/Shirt.obj ", "\\home\\me\\Shirt.obj", "Shirt.obj", true},
        {" :Runtime:Shirt.obj", "\\Runtime\\Shirt.obj", "Shirt.obj", false},
        {" \"  \" ", "", "", false},
    };
    for (const auto& c : cases) {
        const GeometryPath geometry = ConvertGeometryPath(c.rest);
        EXPECT_EQ(geometry.path, c.path) << c.rest;
        EXPECT_EQ(geometry.fileName, c.fileName) << c.rest;
        EXPECT_EQ(geometry.rooted, c.rooted) << c.rest;
    }
}

}  // namespace
