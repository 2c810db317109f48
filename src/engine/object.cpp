/*
 * Gives an object its default picture, its timer and the box a press lands on. The timer and a box
 * taken from the picture depend on the world the object belongs to; an explicit hit_area needs
 * neither world nor picture.
 */
#include "engine/object.hpp"

#include "engine/world.hpp"

namespace engine {

object::object(std::string kind, std::string family)
    : kind_(std::move(kind)), family_(std::move(family)) {}

void object::on_draw(display_list& out) {
    if (!sprite.empty())
        out.sprite(sprite, static_cast<int>(sub_image), pos, scale, opacity);
}

void object::set_timer(int ticks) {
    timer_ = ticks;
    timer_set_on_ = world_ ? world_->ticks() : -1;
}

std::optional<rect> object::hit_box() const {
    if (hit_area)
        return rect{pos.x + hit_area->x1, pos.y + hit_area->y1, pos.x + hit_area->x2,
                    pos.y + hit_area->y2};
    if (sprite.empty() || !world_)
        return std::nullopt;
    const sprite_info* info = world_->sprites().find(sprite);
    if (!info)
        return std::nullopt;
    const double left = pos.x - info->origin.x * scale.x;
    const double top = pos.y - info->origin.y * scale.y;
    rect box{left, top, left + info->width * scale.x, top + info->height * scale.y};
    // A negative scale mirrors the picture and turns its edges round: at x 100, origin 0, width 40
    // and scale -1 they come out as 100 and 60, swapped here to 60 and 100.
    if (box.x1 > box.x2)
        std::swap(box.x1, box.x2);
    if (box.y1 > box.y2)
        std::swap(box.y1, box.y2);
    return box;
}

} // namespace engine
