#pragma once
// A Poser figure file held as a tree of lines. Each node is one line; its children are the lines
// of the brace block that follows it, in file order. A loaded file is a root node with empty text
// whose children are the lines inside the file's outermost pair of braces.
//
// Children live in a std::list so that a node never moves while its siblings are added: parent
// links and the pointers FindChild returns stay valid as lists grow.
#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>
#include <unordered_set>
#include <vector>

#include "figure/AddMorphOptions.h"
#include "figure/SparseText.h"
#include "platform/ReportSink.h"

class cr2LineStream;
class WavefrontOBJ;

class cr2Node {
  public:
    std::string lineText;  // the line without leading tabs and blanks; "" on the root
    // A figure file has millions of lines; these two are set on block owners only, so they
    // cost a pointer each on every other node.
    SparseText resFilePath;      // geometry path of the block's first figureResFile line, '\' form
    SparseText objFileName;      // the last component of resFilePath
    std::int32_t figureNum = 0;  // the number after the colon of the block's last actor line
    bool isRoot = false;         // beside figureNum, in the padding it leaves
    std::list<cr2Node> children;
    cr2Node* parentNode = nullptr;  // not owned; valid right after a load or LinkParents

    cr2Node() = default;
    // A copy carries the line, root flag, parent link and whole subtree (each child copied by
    // the same rule), but not resFilePath, objFileName and figureNum: callers read those on a
    // loaded root only. Parent links below the copy are not renewed.
    cr2Node(const cr2Node& other);
    cr2Node& operator=(const cr2Node& other);
    cr2Node(cr2Node&&) = default;
    cr2Node& operator=(cr2Node&&) = default;
    ~cr2Node();

    // --- Reading and writing ------------------------------------------------------------------

    // Reads the file at path (Windows form) and appends its lines to this node's children,
    // copying every line to the working copy dataFolder + "\figures\temp.cr2" as it goes.
    // Sets isRoot, resFilePath, objFileName and figureNum and links the parents.
    // False with error set to "Could not open file.", "Input file error." or
    // "No subnodes in root."; error is left alone on success. Status and progress go to reports.
    bool LoadCr2File(const std::string& path, std::string& error, const ReportSink& reports = {});

    // Writes this (root) node's tree with CR LF line ends, through a temporary file renamed
    // into place. False, and any old file untouched, when the file could not be written whole.
    [[nodiscard]] bool SaveCr2File(const std::string& path) const;

    // Reads one block into this node, up to its closing "}" or the end of the input. The
    // first line starting with keyword in the block gives resFilePath and objFileName.
    void ParseBlock(cr2LineStream& in, const std::string& keyword);

    // Writes this node's line (unless it is the root) and its block at the given depth. An
    // empty block is written only after lines that begin with one of the three words.
    void WriteNode(std::ostream& out, int depth, const std::string& word1, const std::string& word2,
                   const std::string& word3) const;

    // --- The tree -----------------------------------------------------------------------------

    // Empties lineText and removes the whole subtree; the other fields stay.
    void ClearNode();

    // The first direct child, searching from the last one when direction < 0, whose text
    // equals key (or begins with it, with prefix). With create, a missing child with text key
    // is appended and returned; otherwise null when none matches.
    cr2Node* FindChild(const std::string& key, int direction, bool create, bool prefix);
    const cr2Node* FindChild(const std::string& key, int direction, bool prefix) const;

    // Appends a copy of node, or with replace gives the first child of the same text (appended
    // when missing) the node's line, root flag, parent link and children, where it stands.
    void AddChildNode(cr2Node node, bool replace);
    void AddChildLine(const std::string& text, bool replace);

    // Points every node below this one at the node whose children list holds it.
    void LinkParents();

    // --- Figure edits -------------------------------------------------------------------------

    // The geometry path (file name) of this node or, depth first, of the first descendant that
    // has one; "" when there is none.
    std::string GetFigureResFile() const;
    std::string GetObjFileName() const;

    // Called on the target tree: the "name " line of the last "figure" block takes the
    // source's. Nothing changes unless both trees have both lines.
    void CopyFigureName(const cr2Node& source);
    // Called on the target tree: appends copies of the source figure block's "material" blocks
    // to the end of this tree's figure block, in the source's order.
    void CopyMaterials(const cr2Node& source);
    // The first and the last top-level figureResFile lines name path, in double quotes.
    void SetFigureResFile(const std::string& path);
    // The names of every targetGeom line below actors and channels, each once, in order of
    // first appearance.
    std::vector<std::string> GetMorphNames() const;

    // --- Morphs -------------------------------------------------------------------------------

    // Called on a loaded root: writes morph morphName into the channels of every actor
    // "actor <group>:<figureNumber>" whose vertices it moves, one targetGeom block per body part
    // (a group of baseMesh; delta lines name a vertex by its 0-based position in the ascending
    // list of the group's face vertices), linked as options say. morphMesh holds morphed
    // positions or the deltas themselves (options.computeDifferences); either way it then takes
    // over every member of baseMesh but its vertices. A block already there under the same name
    // is replaced in place. Returns "" on success, or why nothing was changed.
    // groupsWithoutActor, when given, gets the groups that had deltas but found no actor (or no
    // channels in it) to hold them. Status and progress go to reports.
    [[nodiscard]] std::string AddMorph(const WavefrontOBJ& baseMesh, WavefrontOBJ& morphMesh,
                                       const std::string& morphName, std::int32_t figureNumber,
                                       const AddMorphOptions& options,
                                       std::vector<std::string>* groupsWithoutActor = nullptr,
                                       const ReportSink& reports = {});
    // AddMorph with the morph mesh read from an OBJ file; "Error opening morph file <path>"
    // when the file gives no vertices.
    [[nodiscard]] std::string AddMorphFromObjFile(
        const WavefrontOBJ& baseMesh, const std::string& morphPath, const std::string& morphName,
        std::int32_t figureNumber, const AddMorphOptions& options, const ReportSink& reports = {});
    // Adds the deltas of every "targetGeom <morphName>" below this node to moved, each vertex
    // only while it still sits at its baseMesh position (so the first delta in tree order wins).
    // baseMesh's groupVertices give the body parts' vertex lists. Needs valid parent links (a
    // freshly loaded tree). Delta numbers are read with either decimal separator; one that does
    // not read throws platform::EConvertError. partsWithoutGroup, when given, gets each body part
    // (once, in tree order) whose delta lines were dropped because baseMesh has no such group.
    void ApplyMorph(const std::string& morphName, const WavefrontOBJ& baseMesh, WavefrontOBJ& moved,
                    std::vector<std::string>* partsWithoutGroup = nullptr) const;
    // "" when every delta line ApplyMorph would read for morphName reads; else the reason, naming
    // the morph and the text that is not a number.
    std::string CheckMorphDeltas(const std::string& morphName) const;

    // --- Template stripping (no command uses these) -------------------------------------------

    // Removes matching children with their blocks and searches the others at every depth.
    // Without all, each children list stops at its first removal. Returns the count removed.
    int RemoveMatching(const std::string& text, bool all, bool prefix);
    // Sets a channel to its rest value with one static key; does nothing for a null channel.
    static void ZeroChannel(cr2Node* channel);
    // Zeroes the rotate and translate channels of every actor below this node.
    void ZeroJointParameters();
    // On a root: takes each actor's parent from its nonInkyParent line, rewrites the figure
    // block's addChild parents to match and removes the inverse-kinematics lines.
    void RemoveInverseKinematics();
    bool IsNamedActor() const;

  private:
    void CopySubtreeFrom(const cr2Node& other);
    void CollectMorphNames(std::vector<std::string>& names,
                           std::unordered_set<std::string>& seen) const;
};
