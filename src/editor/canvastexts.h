#pragma once

// Fixed texts of the editor's canvas.
namespace canvastexts {

inline constexpr char16_t DeleteQuestion[] = u"Вы действительно хотите удалить элемент ?";
inline constexpr char16_t MarkerTip[] = u"Нажмите мышкой и переместите объект";

// Names of the undo steps.
inline constexpr char16_t MoveStep[] = u"Перемещение";
inline constexpr char16_t AddStep[] = u"Добавление";
inline constexpr char16_t DeleteStep[] = u"Удаление";

}  // namespace canvastexts
