// The pictures of the collections drawn from colour glyphs (glyphscenes.h):
// file name, ground colours, the main glyph and its accents.
#include "glyphscenes.h"
#include "pictures.h"

namespace pictures {

namespace {

// One row of the picture table. name is the file name the picture is listed under. top and bottom
// are 0xRRGGBB ground colours; QColor::fromRgb ignores the alpha byte, so they give opaque
// colours. main and the accent glyphs are UTF-8 literals converted when the scene is built. The
// last three members have defaults, so a row may stop after its accents and take a 480 × 360
// ground with mainX 0.5. Rows that need another size or placement list all three values in this
// order.
struct Entry
{
    const char *name;
    QRgb top, bottom;
    const char *main;
    std::initializer_list<GlyphScene::Accent> accents;
    int width = 480, height = 360;
    qreal mainX = 0.5;
};

// Builds one accent from a UTF-8 glyph literal. The glyph becomes a QString, and the numbers go
// into GlyphScene::Accent by braced initialisation in declaration order, so the parameter order
// here must follow that struct. Leaving out size gives 0.2: a row written a(glyph, 0.15, 0.25)
// takes 0.2, while a(glyph, 0.85, 0.78, 0.15) sets 0.15.
GlyphScene::Accent a(const char *glyph, qreal x, qreal y, qreal size = 0.2)
{
    return {QString::fromUtf8(glyph), x, y, size};
}

}  // namespace

QList<NamedPicture> glyphPictures()
{
    // Rows are grouped by collection, with a comment line heading each group. Ordinary rows mostly
    // place their accents near x = 0.15 and 0.85. The banner rows at the end set a 600 × 150
    // ground and mainX 0.1, so the main glyph sits near the left edge and the accents follow at x
    // = 0.32, 0.68 and 0.88 on the middle line. A glyph may appear in several rows, and a row may
    // repeat a glyph among its own accents.
    const Entry entries[] = {
        // Shop
        {"shop_bags.jpg", 0xFDE2E4, 0xF6A6B2, "🛍", {a("🏷", 0.16, 0.22), a("👗", 0.84, 0.26), a("👟", 0.85, 0.78, 0.17)}},
        {"shop_cart.jpg", 0xE0F2F1, 0x80CBC4, "🛒", {a("📦", 0.15, 0.75, 0.18), a("🎁", 0.85, 0.22), a("🧺", 0.84, 0.78, 0.16)}},
        {"shop_toys.jpg", 0xFFF9C4, 0xFFD54F, "🧸", {a("🎈", 0.15, 0.25), a("🚂", 0.83, 0.78, 0.17), a("🪀", 0.85, 0.24, 0.15)}},
        {"shop_home.jpg", 0xEDE7F6, 0xB39DDB, "🛋", {a("🪴", 0.15, 0.7, 0.24), a("🕯", 0.85, 0.25, 0.17), a("🖼", 0.86, 0.72, 0.18)}},
        {"shop_delivery.jpg", 0xE3F2FD, 0x90CAF9, "🚚", {a("📦", 0.17, 0.24), a("📦", 0.83, 0.22, 0.15), a("⏰", 0.85, 0.78, 0.15)}},
        // Business
        {"biz_briefcase.jpg", 0xECEFF1, 0x90A4AE, "💼", {a("📈", 0.16, 0.24), a("🗂", 0.85, 0.25, 0.17), a("🖊", 0.84, 0.78, 0.15)}},
        {"biz_idea.jpg", 0xFFFDE7, 0xFFE082, "💡", {a("⚙", 0.15, 0.25, 0.17), a("📊", 0.85, 0.24), a("🚀", 0.84, 0.78, 0.17)}},
        {"biz_team.jpg", 0xE8F5E9, 0xA5D6A7, "🤝", {a("👔", 0.15, 0.24, 0.18), a("🏢", 0.85, 0.25), a("✅", 0.85, 0.78, 0.14)}},
        {"biz_docs.jpg", 0xE1F5FE, 0x81D4FA, "📋", {a("✒", 0.16, 0.25, 0.16), a("📎", 0.84, 0.24, 0.15), a("🗓", 0.84, 0.77, 0.17)}},
        // Cafe
        {"cafe_dish.jpg", 0xFFF3E0, 0xFFB74D, "🍲", {a("🥖", 0.15, 0.24), a("🥗", 0.85, 0.25), a("🍋", 0.85, 0.78, 0.14)}},
        {"cafe_pizza.jpg", 0xFBE9E7, 0xFF8A65, "🍕", {a("🍅", 0.15, 0.24, 0.16), a("🧀", 0.85, 0.25, 0.17), a("🌿", 0.16, 0.78, 0.15)}},
        {"cafe_dessert.jpg", 0xFCE4EC, 0xF48FB1, "🍰", {a("🧁", 0.15, 0.25), a("🍓", 0.85, 0.24, 0.15), a("🍫", 0.85, 0.78, 0.15)}},
        {"cafe_wine.jpg", 0xF3E5F5, 0xAB47BC, "🍷", {a("🧀", 0.15, 0.76, 0.17), a("🍇", 0.84, 0.25), a("🕯", 0.16, 0.25, 0.16)}},
        {"cafe_breakfast.jpg", 0xFFFDE7, 0xFFCC80, "🥐", {a("☕", 0.15, 0.25), a("🍳", 0.85, 0.25), a("🍊", 0.85, 0.78, 0.14)}},
        // Beauty
        {"beauty_hair.jpg", 0xFCE4EC, 0xF8BBD0, "💇", {a("✂", 0.15, 0.24, 0.17), a("💈", 0.86, 0.26, 0.2), a("✨", 0.84, 0.78, 0.14)}},
        {"beauty_nails.jpg", 0xF3E5F5, 0xCE93D8, "💅", {a("💄", 0.15, 0.25, 0.18), a("💋", 0.85, 0.24, 0.15), a("🌸", 0.85, 0.78, 0.15)}},
        {"beauty_spa.jpg", 0xE0F2F1, 0x80CBC4, "💆", {a("🌿", 0.15, 0.25), a("🕯", 0.85, 0.24, 0.17), a("🧖", 0.85, 0.77, 0.17)}},
        {"beauty_care.jpg", 0xFFF8E1, 0xFFCCBC, "🧴", {a("🌸", 0.15, 0.25), a("🪞", 0.85, 0.26, 0.2), a("🧼", 0.84, 0.78, 0.15)}},
        // Education
        {"edu_books.jpg", 0xE8EAF6, 0x9FA8DA, "📚", {a("🎓", 0.15, 0.24), a("✏", 0.85, 0.25, 0.17), a("📐", 0.85, 0.78, 0.15)}},
        {"edu_globe.jpg", 0xE1F5FE, 0x4FC3F7, "🌍", {a("🗺", 0.15, 0.25, 0.17), a("✈", 0.85, 0.22, 0.16), a("💬", 0.85, 0.78, 0.15)}},
        {"edu_lab.jpg", 0xE0F7FA, 0x80DEEA, "🔬", {a("🧪", 0.15, 0.25), a("🧬", 0.85, 0.25), a("⚗", 0.85, 0.78, 0.15)}},
        {"edu_computer.jpg", 0xECEFF1, 0xB0BEC5, "💻", {a("🖱", 0.16, 0.76, 0.14), a("💾", 0.15, 0.24, 0.15), a("🌐", 0.85, 0.25, 0.17)}},
        {"edu_abc.jpg", 0xFFF3E0, 0xFFCC80, "🔤", {a("🔢", 0.15, 0.25, 0.17), a("📖", 0.85, 0.25), a("🖍", 0.85, 0.78, 0.15)}},
        // Sport
        {"sport_gym.jpg", 0xE3F2FD, 0x64B5F6, "🏋", {a("💪", 0.15, 0.25), a("🥤", 0.85, 0.25, 0.17), a("⏱", 0.85, 0.78, 0.15)}},
        {"sport_ball.jpg", 0xE8F5E9, 0x66BB6A, "⚽", {a("🏀", 0.15, 0.25), a("🏐", 0.85, 0.25), a("🥅", 0.84, 0.78, 0.16)}},
        {"sport_yoga.jpg", 0xF1F8E9, 0xC5E1A5, "🧘", {a("🌿", 0.15, 0.25), a("☀", 0.85, 0.22, 0.17), a("🍃", 0.85, 0.78, 0.14)}},
        {"sport_swim.jpg", 0xE0F7FA, 0x26C6DA, "🏊", {a("💧", 0.15, 0.24, 0.15), a("🌊", 0.85, 0.25), a("🥽", 0.15, 0.78, 0.15)}},
        {"sport_trophy.jpg", 0xFFF8E1, 0xFFD54F, "🏆", {a("🥇", 0.15, 0.25), a("🎉", 0.85, 0.24), a("⭐", 0.85, 0.78, 0.15)}},
        {"sport_run.jpg", 0xFBE9E7, 0xFFAB91, "🏃", {a("👟", 0.15, 0.76, 0.17), a("⏱", 0.85, 0.24, 0.17), a("🚴", 0.15, 0.24, 0.18)}},
        // Travel
        {"travel_plane.jpg", 0xE3F2FD, 0x42A5F5, "✈", {a("☁", 0.15, 0.24), a("🌍", 0.85, 0.25), a("☁", 0.83, 0.8, 0.14)}},
        {"travel_beach.jpg", 0xFFF8E1, 0x4DD0E1, "🏝", {a("☀", 0.15, 0.22), a("🐚", 0.85, 0.8, 0.14), a("🍹", 0.85, 0.24, 0.17)}},
        {"travel_bag.jpg", 0xFFF3E0, 0xFFB74D, "🧳", {a("🗺", 0.15, 0.25), a("📷", 0.85, 0.25, 0.17), a("🎫", 0.84, 0.78, 0.15)}},
        {"travel_ship.jpg", 0xE1F5FE, 0x0288D1, "🛳", {a("⚓", 0.15, 0.25, 0.17), a("🌊", 0.85, 0.78, 0.17), a("🐬", 0.85, 0.24, 0.17)}},
        {"travel_camp.jpg", 0xE8F5E9, 0x81C784, "🏕", {a("🌲", 0.13, 0.3, 0.24), a("🔥", 0.86, 0.78, 0.15), a("⭐", 0.85, 0.2, 0.12)}},
        {"travel_city.jpg", 0xEDE7F6, 0x9575CD, "🏰", {a("🗼", 0.15, 0.3, 0.24), a("🎡", 0.85, 0.28, 0.22), a("📸", 0.85, 0.8, 0.13)}},
        // Photographer
        {"photo_studio.jpg", 0x37474F, 0x263238, "📸", {a("💡", 0.15, 0.25), a("🎞", 0.85, 0.25), a("✨", 0.85, 0.78, 0.14)}},
        {"photo_frame.jpg", 0xEFEBE9, 0xBCAAA4, "🖼", {a("🌅", 0.15, 0.25, 0.16), a("🌄", 0.85, 0.24, 0.16), a("📷", 0.85, 0.78, 0.14)}},
        {"photo_wedding.jpg", 0xFFF8E1, 0xF8BBD0, "👰", {a("🤵", 0.2, 0.5, 0.5), a("💐", 0.85, 0.3, 0.2), a("💍", 0.85, 0.78, 0.14)}, 480, 360, 0.55},
        {"photo_family.jpg", 0xFFFDE7, 0xDCEDC8, "👪", {a("🌳", 0.15, 0.3, 0.24), a("☀", 0.85, 0.22, 0.17), a("🐕", 0.85, 0.78, 0.17)}},
        {"photo_kids.jpg", 0xE3F2FD, 0xBBDEFB, "👶", {a("🧸", 0.15, 0.76, 0.18), a("🎈", 0.85, 0.25), a("🍼", 0.15, 0.24, 0.15)}},
        {"photo_nature.jpg", 0xE8F5E9, 0xA5D6A7, "🦋", {a("🌻", 0.15, 0.7, 0.24), a("🌷", 0.85, 0.72, 0.22), a("🐞", 0.84, 0.22, 0.13)}},
        // Music and arts
        {"music_guitar.jpg", 0xFFF3E0, 0xFF8A65, "🎸", {a("🎵", 0.15, 0.25), a("🎶", 0.85, 0.25), a("🎧", 0.85, 0.78, 0.16)}},
        {"music_piano.jpg", 0xECEFF1, 0x90A4AE, "🎹", {a("🎼", 0.15, 0.25), a("🎵", 0.85, 0.22, 0.16), a("🎶", 0.85, 0.78, 0.15)}},
        {"music_violin.jpg", 0xEFEBE9, 0xA1887F, "🎻", {a("🎼", 0.15, 0.25), a("🌹", 0.85, 0.78, 0.16), a("🎵", 0.85, 0.23, 0.15)}},
        {"music_mic.jpg", 0x4A148C, 0x311B92, "🎤", {a("✨", 0.15, 0.25), a("🎧", 0.85, 0.25), a("🎶", 0.85, 0.78, 0.15)}},
        {"music_art.jpg", 0xFFFDE7, 0xFFE0B2, "🎨", {a("🖌", 0.15, 0.25), a("🖼", 0.85, 0.25), a("✏", 0.85, 0.78, 0.15)}},
        {"music_theatre.jpg", 0xB71C1C, 0x4A0E0E, "🎭", {a("🎟", 0.15, 0.25, 0.17), a("⭐", 0.85, 0.25, 0.15), a("🌹", 0.85, 0.78, 0.15)}},
        // Holidays and weddings
        {"fest_rings.jpg", 0xFFF8E1, 0xF8BBD0, "💍", {a("💐", 0.15, 0.25), a("🕊", 0.85, 0.25), a("💒", 0.85, 0.76, 0.18)}},
        {"fest_balloons.jpg", 0xE3F2FD, 0x90CAF9, "🎈", {a("🎉", 0.15, 0.25), a("🎁", 0.85, 0.75, 0.18), a("🎊", 0.85, 0.22, 0.18)}},
        {"fest_glasses.jpg", 0x3E2723, 0x1B0000, "🥂", {a("🍾", 0.15, 0.3, 0.24), a("✨", 0.85, 0.25), a("🎆", 0.85, 0.78, 0.17)}},
        {"fest_newyear.jpg", 0x0D47A1, 0x1A237E, "🎄", {a("❄", 0.15, 0.25, 0.16), a("🎅", 0.85, 0.25), a("🎁", 0.85, 0.78, 0.17)}},
        {"fest_party.jpg", 0xF3E5F5, 0xBA68C8, "🎉", {a("🎂", 0.15, 0.76, 0.2), a("🥳", 0.85, 0.25), a("🎈", 0.85, 0.76, 0.18)}},
        // Kindergarten and school
        {"kids_toys.jpg", 0xFFFDE7, 0xFFF176, "🧸", {a("🧩", 0.15, 0.25), a("🪁", 0.85, 0.24), a("🚂", 0.85, 0.78, 0.15)}},
        {"kids_school.jpg", 0xE8F5E9, 0xAED581, "🎒", {a("📏", 0.15, 0.25, 0.17), a("✏", 0.85, 0.25, 0.17), a("🍎", 0.85, 0.78, 0.15)}},
        {"kids_art.jpg", 0xFCE4EC, 0xF8BBD0, "🖍", {a("🌈", 0.15, 0.25), a("🎨", 0.85, 0.25), a("⭐", 0.85, 0.78, 0.14)}},
        {"kids_play.jpg", 0xE1F5FE, 0x81D4FA, "🎠", {a("⚽", 0.15, 0.76, 0.17), a("🪀", 0.85, 0.25, 0.15), a("☀", 0.15, 0.22, 0.17)}},
        {"kids_food.jpg", 0xFFF3E0, 0xFFE0B2, "🥣", {a("🍎", 0.15, 0.25, 0.17), a("🥛", 0.85, 0.25), a("🍌", 0.85, 0.78, 0.15)}},
        // Real estate
        {"estate_house.jpg", 0xE3F2FD, 0xA5D6A7, "🏡", {a("🌳", 0.15, 0.3, 0.24), a("☀", 0.85, 0.2, 0.16), a("🌷", 0.86, 0.8, 0.13)}},
        {"estate_flat.jpg", 0xE1F5FE, 0x90CAF9, "🏢", {a("🔑", 0.15, 0.25, 0.16), a("🏙", 0.85, 0.27, 0.2), a("✅", 0.85, 0.78, 0.13)}},
        {"estate_keys.jpg", 0xFFF8E1, 0xFFE082, "🔑", {a("🏠", 0.15, 0.25), a("✨", 0.85, 0.25, 0.16), a("📄", 0.85, 0.78, 0.15)}},
        {"estate_interior.jpg", 0xEFEBE9, 0xD7CCC8, "🛋", {a("🪴", 0.15, 0.7, 0.26), a("🖼", 0.85, 0.25, 0.18), a("💡", 0.85, 0.78, 0.14)}},
        {"estate_build.jpg", 0xFFF3E0, 0xFFCC80, "🏗", {a("👷", 0.15, 0.25), a("📐", 0.85, 0.25, 0.17), a("🧱", 0.85, 0.78, 0.15)}},
        // Cars and service
        {"auto_car.jpg", 0xE3F2FD, 0x90A4AE, "🚗", {a("🔧", 0.15, 0.25, 0.17), a("⛽", 0.85, 0.25, 0.17), a("✨", 0.85, 0.78, 0.13)}},
        {"auto_repair.jpg", 0xECEFF1, 0x78909C, "🔧", {a("🔩", 0.15, 0.25, 0.16), a("⚙", 0.85, 0.25, 0.17), a("🚙", 0.85, 0.78, 0.17)}},
        {"auto_wash.jpg", 0xE0F7FA, 0x4DD0E1, "🧽", {a("🫧", 0.15, 0.25), a("🚘", 0.85, 0.75, 0.2), a("💧", 0.85, 0.22, 0.14)}},
        {"auto_tyres.jpg", 0xEEEEEE, 0x9E9E9E, "🛞", {a("❄", 0.15, 0.25, 0.16), a("☀", 0.85, 0.25, 0.16), a("🚗", 0.85, 0.78, 0.17)}},
        {"auto_sport.jpg", 0xFFEBEE, 0xE57373, "🏎", {a("🏁", 0.15, 0.25), a("⏱", 0.85, 0.25, 0.16), a("🔥", 0.85, 0.78, 0.14)}},
        // Banners: a row of glyphs on a ground 600 x 150
        {"banner_shop.jpg", 0xFFEBEE, 0xEF9A9A, "🛍", {a("🏷", 0.32, 0.5, 0.5), a("🎁", 0.68, 0.5, 0.5), a("👗", 0.88, 0.5, 0.55)}, 600, 150, 0.1},
        {"banner_food.jpg", 0xFFF3E0, 0xFFB74D, "🍕", {a("🍰", 0.32, 0.5, 0.5), a("☕", 0.68, 0.5, 0.5), a("🥗", 0.88, 0.5, 0.55)}, 600, 150, 0.1},
        {"banner_sport.jpg", 0xE3F2FD, 0x64B5F6, "⚽", {a("🏆", 0.32, 0.5, 0.5), a("🏋", 0.68, 0.5, 0.5), a("🥇", 0.88, 0.5, 0.55)}, 600, 150, 0.1},
        {"banner_party.jpg", 0xF3E5F5, 0xCE93D8, "🎈", {a("🎉", 0.32, 0.5, 0.5), a("🥂", 0.68, 0.5, 0.5), a("🎁", 0.88, 0.5, 0.55)}, 600, 150, 0.1},
        {"banner_auto.jpg", 0xECEFF1, 0x90A4AE, "🚗", {a("🔧", 0.32, 0.5, 0.45), a("⛽", 0.68, 0.5, 0.5), a("🛞", 0.88, 0.5, 0.55)}, 600, 150, 0.1},
        {"banner_kids.jpg", 0xFFFDE7, 0xFFE082, "🧸", {a("🎨", 0.32, 0.5, 0.5), a("🎈", 0.68, 0.5, 0.5), a("🧩", 0.88, 0.5, 0.5)}, 600, 150, 0.1},
        {"banner_travel.jpg", 0xE1F5FE, 0x4FC3F7, "✈", {a("🏝", 0.32, 0.5, 0.5), a("🧳", 0.68, 0.5, 0.5), a("🗺", 0.88, 0.5, 0.5)}, 600, 150, 0.1},
        {"banner_beauty.jpg", 0xFCE4EC, 0xF48FB1, "💄", {a("💅", 0.32, 0.5, 0.5), a("🌸", 0.68, 0.5, 0.5), a("✨", 0.88, 0.5, 0.45)}, 600, 150, 0.1},
    };
    QList<NamedPicture> list;
    // Seeds are handed out in table order, starting at 7: the first row gets 7, the second 8 and
    // so on. Adding, removing or moving a row therefore changes the seed of every row after it,
    // not just its own.
    quint32 seed = 7;
    for (const Entry &e : entries) {
        // A fresh scene per row, and every field set below is set on every row, so no value
        // carries over from the previous entry.
        GlyphScene scene;
        scene.width = e.width;
        scene.height = e.height;
        scene.top = QColor::fromRgb(e.top);
        scene.bottom = QColor::fromRgb(e.bottom);
        scene.main = QString::fromUtf8(e.main);
        scene.mainX = e.mainX;
        // Only the banners are under 200 high. A 150-high banner gets mainY 0.5 and mainSize 150 ×
        // 0.62 = 93. The 360-high pictures get mainY 0.48 and pass 0 as mainSize.
        scene.mainY = e.height < 200 ? 0.5 : 0.48;
        scene.mainSize = e.height < 200 ? e.height * 0.62 : 0;
        // The accents are copied out of the row's initializer_list into a QList, which the scene
        // keeps as its own.
        scene.accents = QList<GlyphScene::Accent>(e.accents);
        scene.seed = seed++;
        // The lambda captures scene by value. Each NamedPicture therefore carries its own copy,
        // and the picture is painted only when the lambda is called, long after this loop variable
        // is gone. The names are plain ASCII, so fromLatin1 converts them unchanged.
        list.append({QString::fromLatin1(e.name), [scene] { return glyphScene(scene); }});
    }
    // The list keeps the table's order.
    return list;
}

}  // namespace pictures
