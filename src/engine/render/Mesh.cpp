/*
 * Presents a mesh's vertices as one list for each attribute and keeps the triangles within the
 * vertices that exist. Reading copies the attribute out of every vertex, and writing goes through
 * Edit, which drops the cached bounds so that LocalBounds measures them anew. Positions decide the
 * number of vertices, so set them before the other attributes, whose lists must have that length,
 * and before the triangles, whose indices are checked against it.
 */
#include "engine/render/Mesh.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

// Derives the list from the member pointer: &Vertex::position gives std::vector<Vector3>, once the
// reference that decltype adds is removed.
template <auto attribute>
using ListOf = std::vector<std::remove_reference_t<decltype(Vertex().*attribute)>>;

template <auto attribute>
ListOf<attribute> GetAll(const Mesh& mesh)
{
    ListOf<attribute> values;
    for (const Vertex& vertex : mesh.GetGeometry().vertices)
        values.push_back(vertex.*attribute);
    return values;
}

template <auto attribute>
void SetAll(Mesh& mesh, const ListOf<attribute>& values)
{
    std::vector<Vertex>& vertices = mesh.Edit().vertices;
    // A list of the wrong length throws before any vertex is written.
    if (values.size() != vertices.size())
        throw Error("the mesh has {} vertices, not {}", vertices.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i)
        vertices[i].*attribute = values[i];
}

template <auto attribute>
void DescribeAttribute(TypeBuilder<Mesh>& type, const char* name)
{
    type.Property(name, &GetAll<attribute>, &SetAll<attribute>);
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type)
{
    type.ForBoth().Property("positions", &GetAll<&Vertex::position>, &Mesh::SetPositions);
    DescribeAttribute<&Vertex::normal>(type, "normals");
    DescribeAttribute<&Vertex::tangent>(type, "tangents");
    DescribeAttribute<&Vertex::color>(type, "colors");
    DescribeAttribute<&Vertex::uv0>(type, "uv0");
    DescribeAttribute<&Vertex::uv1>(type, "uv1");
    DescribeAttribute<&Vertex::uv2>(type, "uv2");
    DescribeAttribute<&Vertex::uv3>(type, "uv3");
    type.Property(
        "triangles", [](const Mesh& mesh) { return mesh.geometry.indices; }, &Mesh::SetTriangles);
    type.ForScripts().New<>().Property("bounds", &Mesh::LocalBounds).Method("Paint", &Mesh::Paint);
}

Geometry& Mesh::Edit()
{
    bounds.reset();
    return geometry;
}

Bounds Mesh::LocalBounds() const
{
    if (!bounds)
        bounds = Bounds::Around(geometry);
    return *bounds;
}

void Mesh::SetPositions(const std::vector<Vector3>& positions)
{
    // Resizing comes first, or SetAll would refuse a list of a new length. Vertices that remain
    // keep their other attributes.
    geometry.vertices.resize(positions.size());
    SetAll<&Vertex::position>(*this, positions);
    // Cut from 4 vertices to 3, a mesh with an index 3 loses all its triangles, while one that
    // uses only 0, 1 and 2 keeps them.
    if (std::ranges::any_of(geometry.indices, [&](uint32_t index) { return index >= positions.size(); }))
        geometry.indices.clear();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices)
{
    if (indices.size() % 3 != 0)
        throw Error("{} indices are not a whole number of triangles", indices.size());
    // Every index is checked before the move, so a list that throws leaves the old triangles in
    // place.
    for (const uint32_t index : indices)
        CheckIndex(index, geometry.vertices.size());
    geometry.indices = std::move(indices);
}

void Mesh::Paint(Color color)
{
    // Does not go through Edit, because a colour moves nothing and the cached bounds can stay.
    for (Vertex& vertex : geometry.vertices)
        vertex.color = ToColor32(color);
}

} // namespace vandrel
