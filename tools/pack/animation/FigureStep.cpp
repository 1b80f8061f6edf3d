// Packs figures/*.yaml into skeletons, their templates and still pictures. docs/animation.md describes the format.

#include "engine/reflect/Describe.h"
#include "pack/animation/ClipReader.h"
#include "pack/art/SvgExpander.h"
#include "pack/art/SvgRaster.h"
#include "pack/art/SvgStep.h"
#include "pack/core/Extensions.h"
#include "pack/core/Inheritance.h"
#include "pack/nodes/NodeDraft.h"
#include "pack/nodes/Variables.h"

namespace Pack {
namespace {

using namespace Engine;

// Serves as the kind of the step and as the kind under which WithBase looks up a figure's base.
constexpr const char* Kind = "figures";
constexpr float UsualDensity = 1.5f;

/// Clear room around each part, in units of the drawing, so that its edge is smooth at any angle.
constexpr float Margin = 1.5f;

/// One figure. It is drawn standing, in the coordinates of SVG, and every part and bone is given in that one drawing.
class Figure {
public:
    // The values under `with` are used twice: Substitute puts them into the figure's own fields
    // here, and Draw passes them on to the drawing.
    Figure(Job& job, const Doc& written)
        : _job(job), _fields(Substitute(written, written["with"] ? written["with"] : Doc::Map())),
          _zoom(_fields["zoom"].NumberOr(1)),
          _artRoot{.name = "svg", .attributes = {{"include", _fields["art"].TextOr("")}}, .place = written.Where()},
          _art(job, _artRoot) {
        _fields.AllowOnly({"path", "art", "with", "zoom", "density", "bones", "slots", "motions", "node", "pictures"});
        for (const auto& [name, value] : _fields["with"].Entries()) {
            _values[name] = value.TextOr("");
        }
    }

    void Emit(const std::string& usualPath) {
        const std::string path = _fields["path"].TextOr(usualPath);
        // The bones have to be read before the slots, because ReadBones fills the joints that
        // EmitSlots places its attachments by.
        Doc data = Doc::Map({{"bones", ReadBones()}});
        data.Set("slots", EmitSlots(path));
        data.Set("motions", ReadMotions());
        _job.EmitAsset(path, "SkeletonData", data.At(_fields.Where()));

        const Doc root = Doc::Map({{"figure", path}}).MergedWith(_fields["node"] ? _fields["node"] : Doc::Map());
        // The template has one node, named after the last part of the path: `Cast/Rin` gives
        // `Rin`. Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the
        // whole path.
        _job.EmitTemplate(path, Doc::Map({{path.substr(path.rfind('/') + 1), root}}).At(_fields.Where()));
        for (const auto& [picturePath, picture] : _fields["pictures"].Entries()) {
            EmitStill(picturePath, picture);
        }
    }

private:
    /// An attachment's name and the id of its part.
    using Parts = std::vector<std::pair<std::string, Doc>>;

    /// From the drawing's coordinates to pixels, with y up.
    Vec2 InPixels(Vec2 offset) const { return Vec2(offset.x, -offset.y) * _zoom; }

    // While the bones are being read, only those already passed are known, so a parent has to be
    // listed before its children.
    Vec2 JointOf(const Doc& bone) const {
        if (!_joints.contains(bone.Text())) {
            bone.Refuse("there is no bone '{}' before this", bone.Text());
        }
        return _joints.at(bone.Text());
    }

    /// `Name: Parent x y`. The first has no parent, and is where the figure's node stands.
    Doc ReadBones() {
        Doc bones = Doc::List();
        for (const auto& [name, written] : _fields.Required("bones").Entries()) {
            const std::vector<Doc> words = written.Words();
            // No joint is known yet, so this is the root. It is written without a parent and its
            // position is zero.
            const bool isFirst = _joints.empty();
            if (words.size() != (isFirst ? 2 : 3)) {
                written.Refuse("a bone is 'Parent x y', and the first one 'x y'");
            }
            // The coordinates are the last two words, with or without a parent in front.
            const Vec2 joint(words.end()[-2].Number(), words.back().Number());
            // Positions are relative to the parent. With the parent at 50 80, the bone at 60 70
            // and a zoom of 2, the offset (10, -10) in the drawing becomes (20, 20) in pixels.
            bones.Append(Doc::Map({{"name", name},
                                   {"parent", isFirst ? "" : words[0].Text()},
                                   {"position", isFirst ? Vec2(0) : InPixels(joint - JointOf(words[0]))}}));
            // The joint is kept in the drawing's coordinates, as later bones and the attachments
            // subtract it there before they are scaled.
            _joints[name] = joint;
        }
        return bones;
    }

    /// A slot is `Bone part other=part`. A part whose id ends with "none" is left out.
    static Parts PartsOf(const Doc& slot) {
        Parts parts;
        const std::vector<Doc> words = slot ? slot.Words() : std::vector<Doc>();
        // The first word is the bone, so the parts start at the second.
        for (size_t index = 1; index < words.size(); ++index) {
            const std::string& text = words[index].Text();
            // Adding 1 turns npos into 0. `happy=face2` gives the name `happy` and the id `face2`,
            // while a plain `face2` gives an empty name and the whole word as the id.
            const size_t idStart = text.find('=') + 1;
            if (!text.ends_with("none")) {
                parts.emplace_back(text.substr(0, idStart > 0 ? idStart - 1 : 0),
                                   Doc(text.substr(idStart)).At(slot.Where()));
            }
        }
        return parts;
    }

    // The parts are drawn in the order of `ids`, with later ones on top. The clip is set on the
    // group around them, so it cuts them all.
    SvgElement Draw(const std::vector<Doc>& ids, const std::string& clip = {}) {
        SvgElement parts{.name = "g", .place = _fields.Where()};
        if (!clip.empty()) {
            parts.Set("clip-path", fmt::format("url(#{})", clip));
        }
        for (const Doc& id : ids) {
            parts.children.push_back({.name = "use", .attributes = {{"href", "#" + id.Text()}}, .place = id.Where()});
        }
        const SvgElement picture{.name = "svg", .children = {parts}, .place = _fields.Where()};
        return _art.ExpandPicture(picture, _values);
    }

    // `view` is in the drawing's units and `size` is the size it is shown at, so a view 20 wide
    // with a width of 40 is drawn twice as large.
    void EmitView(const std::string& path, SvgElement picture, const Rect& view, Vec2 size) {
        picture.Set("viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
        picture.Set("width", fmt::format("{}", size.x));
        picture.Set("height", fmt::format("{}", size.y));
        picture.Set("density", fmt::format("{}", _fields["density"].NumberOr(UsualDensity)));
        EmitPicture(_job, path, std::move(picture));
    }

    Doc EmitAttachment(const std::string& name, const Doc& id, Vec2 joint, const std::string& spritePath) {
        const SvgElement part = Draw({id});
        // The sprite covers just what the part draws, not the whole figure, so its bounds have to
        // be measured first.
        const Rect ink = MeasureSvg(part);
        if (ink.width <= 0 || ink.height <= 0) {
            id.Refuse("the part '{}' draws nothing", id.Text());
        }
        const Rect view = Rect::FromCorners(ink.Min() - Margin, ink.Max() + Margin);
        const Vec2 size = view.Size() * _zoom;
        EmitView(spritePath, part, view, size);
        // In SVG y grows downwards, so the bottom edge is the largest y. With the joint at (50,
        // 80), a view from (40, 60) to (70, 90) and a zoom of 1, the offset (-10, 10) becomes
        // (-10, -10), and the area is 30 by 30 from there.
        const Vec2 lowerLeft = InPixels(Vec2(view.x, view.Max().y) - joint);
        return Doc::Map(
            {{"name", name}, {"sprite", spritePath}, {"area", Doc::List({lowerLeft.x, lowerLeft.y, size.x, size.y})}});
    }

    Doc EmitSlots(const std::string& path) {
        Doc slots = Doc::List();
        for (const auto& [slot, written] : _fields.Required("slots").Entries()) {
            Doc attachments = Doc::List();
            for (const auto& [name, id] : PartsOf(written)) {
                // The slot and the attachment keep the sprites of one figure apart:
                // `Cast/Rin#Head-happy`. An attachment without a name ends in the dash.
                const std::string spritePath = fmt::format("{}#{}-{}", path, slot, name);
                attachments.Append(EmitAttachment(name, id, JointOf(written.Words()[0]), spritePath));
            }
            // A slot whose parts are all left out is not written at all.
            if (!attachments.Items().empty()) {
                slots.Append(Doc::Map({{"name", slot}, {"bone", written.Words()[0]}, {"attachments", attachments}}));
            }
        }
        return slots;
    }

    Doc ReadMotions() const {
        // The base class checks no target, so a motion may name bones that this figure lacks. The
        // reader holds a reference to this object, which therefore has to be declared before it.
        const ClipTargets bonesAndSlots;
        ClipReader reader(_job, bonesAndSlots);
        Doc motions = Doc::Map();
        for (const auto& [name, written] : _fields["motions"].Entries()) {
            motions.Set(name, reader.Read(written).ToFields().At(written.Where()));
        }
        return motions;
    }

    /// A view of the standing figure, such as an icon.
    void EmitStill(const std::string& path, const Doc& still) {
        still.AllowOnly({"view", "size", "show", "behind", "before", "clip"});
        // The ids are gathered from back to front: `behind`, then the slots in the order they are
        // written, then `before`.
        std::vector<Doc> ids = still["behind"] ? still["behind"].Words() : std::vector<Doc>();
        for (const auto& [slot, written] : _fields["slots"].Entries()) {
            // A slot that `show` does not mention gives an empty name, which picks the attachment
            // written without one. A name that no attachment has leaves the slot out of the
            // picture.
            const std::string wanted = still["show"][slot].TextOr("");
            for (const auto& [name, id] : PartsOf(written)) {
                if (name == wanted) {
                    ids.push_back(id);
                }
            }
        }
        if (still["before"]) {
            std::ranges::copy(still["before"].Words(), std::back_inserter(ids));
        }
        const auto view = _job.Read<Rect>(still.Required("view"));
        EmitView(path, Draw(ids, still["clip"].TextOr("")), view,
                 still["size"] ? still["size"].Vector() : view.Size() * _zoom);
    }

    // The order of these fields matters, since members are initialised in the order of
    // declaration: _zoom and _artRoot read _fields, and _art is given _artRoot.
    Job& _job;
    Doc _fields;
    float _zoom;
    SvgElement _artRoot;
    SvgExpander _art;
    SvgExpander::Scope _values;
    std::map<std::string, Vec2> _joints;
};

void PackFigures(Job& job) {
    Doc shared = WithBase(job.Document(), Kind, job);
    // Without `each` the whole document is one figure, whose usual path is that of its file.
    if (!shared.Has("each")) {
        return Figure(job, shared).Emit(job.Source().path);
    }
    // `each` is taken out of the shared fields, or every figure would inherit it and be refused by
    // AllowOnly.
    const Doc each = ExpandRepeats(shared.Take("each"));
    for (const auto& [name, own] : each.Entries()) {
        // An entry is completed with its own base before it is merged with the shared fields. An
        // empty entry is the shared figure under another name, and the names become paths in the
        // file's folder.
        Figure(job, own ? shared.MergedWith(WithBase(own, Kind, job)) : shared).Emit(job.Source().Folder() + name);
    }
}

/// `figure: Cast/Rin`, with or without a motion to loop.
void ApplyFigure(NodeDraft& node, const Doc& value) {
    // `Cast/Rin walk` sets both the data and the motion of the Skeleton, while `Cast/Rin` alone
    // leaves the motion unset.
    const std::vector<Doc> words = value.Words();
    if (words.empty() || words.size() > 2) {
        value.Refuse("figure takes a path and perhaps a motion");
    }
    node.Set("Skeleton", "data", words[0]);
    if (words.size() == 2) {
        node.Set("Skeleton", "motion", words[1]);
    }
    node.Add("SkeletonRenderer");
}

const Step step({.kind = Kind, .extension = ".yaml", .version = 1, .run = &PackFigures});
const Shorthand figure("figure", &ApplyFigure);

} // namespace
} // namespace Pack
