// Catalogue files the native and the Wine tests load: a well-formed GBK one and a hostile one.
#pragma once

#include <string>

// Two types listed out of order in the file; type 1 has a duplicate of type 0's id 7 and of its
// own id 8.
inline constexpr char kGbkCatalogue[] =
    "[TYPE1]\r\n"
    "itemcount=3\r\n"
    "item0ID=8\r\nitem0name=飞吻\r\nitem0price=10金币\r\nitem0preview=kiss.png\r\n"
    "item0swf=kiss.swf\r\n"
    "item1ID=7\r\nitem1name=鲜花\r\nitem1showsize=120\r\n"
    "item2ID=8\r\nitem2name=重复\r\n"
    "[PUBLIC]\r\n"
    "typecount=2\r\n"
    "[TYPE0]\r\n"
    "itemcount=2\r\n"
    "item0ID=7\r\nitem0name=哈哈笑\r\nitem0price=免费\r\nitem0preview=laugh.png\r\n"
    "item0swf=laugh.swf\r\nitem0showsize=200,180\r\n"
    "item1ID=9\r\nitem1name=拍手\r\nitem1showsize=120,abc\r\n";

// Huge and negative counts, values that name files outside the folder, a 300-byte name, a
// control character, a 260-byte file name, an overflowing show size.
inline std::string HostileCatalogue() {
    const std::string longName(300, 'n');
    return "[PUBLIC]\ntypecount=999999999\n"
           "[TYPE0]\nitemcount=999999999\n"
           "item0preview=..\\x.swf\nitem0swf=a\\b.png\nitem0name=" +
           longName +
           "\n"
           "item1preview=C:evil.png\nitem1swf=NUL.swf\nitem1showsize=99999999999,5\n"
           "item2preview=a/b.png\nitem2swf=..\n"
           "item3preview=ok.png\x01\nitem3swf=" +
           std::string(260, 'f') +
           "\n"
           "[TYPE1]\nitemcount=-5\n"
           "[TYPE2]\nitemcount=300\n[TYPE3]\nitemcount=300\n[TYPE4]\nitemcount=300\n"
           "[TYPE5]\nitemcount=300\n";
}
