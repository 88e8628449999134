#include "engine/render/RendererRaster.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

#if defined(__SSE2__)
bool RendererRaster::available() {
    return true;
}

namespace {
// Four pixels at a time: 16 bytes (blue, green, red, alpha each), widened to two vectors of
// 16-bit lanes for the products, which never exceed 255 * 255.
struct Wide {
    __m128i lo, hi;
};

Wide widen(__m128i q) {
    __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi8(q, zero), _mm_unpackhi_epi8(q, zero)};
}

__m128i narrow(Wide w) {
    return _mm_packus_epi16(w.lo, w.hi);
}

Wide times(Wide a, Wide b) {
    return {_mm_mullo_epi16(a.lo, b.lo), _mm_mullo_epi16(a.hi, b.hi)};
}

// x / 255 rounded down, as SDL divides; exact for every product of two bytes.
__m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)),
                          8);
}

Wide div255(Wide w) {
    return {div255(w.lo), div255(w.hi)};
}

// The byte in each pixel's lowest place copied to its three colour bytes (and its alpha byte
// when all is set, else 255 there).
__m128i spread(__m128i low, bool all) {
    __m128i three =
        _mm_or_si128(low, _mm_or_si128(_mm_slli_epi32(low, 8), _mm_slli_epi32(low, 16)));
    return all ? _mm_or_si128(three, _mm_slli_epi32(low, 24))
               : _mm_or_si128(three, _mm_set1_epi32(static_cast<int>(0xff000000u)));
}

bool allClear(__m128i alpha) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff;
}

// Runs f(source, where in the frame) over the columns x up to end of one row, four pixels at
// a time; f reads and writes the frame only as it needs to. The last few go through a padded
// copy, so they take the same arithmetic.
template <class F>
void quadsOfRow(uint32_t* to, const uint32_t* from, int x, int end, F& f) {
    for (; x + 4 <= end; x += 4) {
        __m128i s = from ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x))
                         : _mm_setzero_si128();
        f(s, reinterpret_cast<__m128i*>(to + x));
    }
    if (x >= end)
        return;
    int rest = end - x;
    alignas(16) uint32_t s[4] = {}, d[4] = {};
    std::memcpy(d, to + x, rest * sizeof(uint32_t));
    if (from)
        std::memcpy(s, from + x, rest * sizeof(uint32_t));
    f(_mm_load_si128(reinterpret_cast<const __m128i*>(s)), reinterpret_cast<__m128i*>(d));
    std::memcpy(to + x, d, rest * sizeof(uint32_t));
}

// Runs f over the box, row by row. A source with runs is read only in them (clear pixels
// change nothing), its opaque runs copied when copyOpaque is set.
template <class F>
void eachQuad(RendererRaster::Pixels frame, const RendererRaster::Box& box,
              const RendererRaster::Pixels* source, int fromX, int fromY, bool copyOpaque, F f) {
    for (int y = 0; y < box.h; ++y) {
        uint32_t* to = frame.data + static_cast<long>(box.y + y) * frame.pitch + box.x;
        const uint32_t* from =
            source ? source->data + static_cast<long>(fromY + y) * source->pitch + fromX : nullptr;
        if (!source || !source->runs) {
            quadsOfRow(to, from, 0, box.w, f);
            continue;
        }
        const RendererRaster::Runs& runs = *source->runs;
        for (uint32_t i = runs.rows[fromY + y]; i < runs.rows[fromY + y + 1]; ++i) {
            const RendererRaster::Run& run = runs.runs[i];
            int x = std::max(0, run.from - fromX), end = std::min(box.w, run.to - fromX);
            if (x >= end)
                continue;
            if (run.opaque && copyOpaque)
                std::memcpy(to + x, from + x, (end - x) * sizeof(uint32_t));
            else
                quadsOfRow(to, from, x, end, f);
        }
    }
}
}  // namespace

void RendererRaster::fill(Pixels frame, const Box& box, uint32_t colour) {
    for (int y = 0; y < box.h; ++y) {
        uint32_t* to = frame.data + static_cast<long>(box.y + y) * frame.pitch + box.x;
        std::fill(to, to + box.w, colour);
    }
}

void RendererRaster::copy(Pixels frame, const Box& box, Pixels source, int fromX, int fromY) {
    for (int y = 0; y < box.h; ++y) {
        uint32_t* to = frame.data + static_cast<long>(box.y + y) * frame.pitch + box.x;
        const uint32_t* from = source.data + static_cast<long>(fromY + y) * source.pitch + fromX;
        std::memcpy(to, from, box.w * sizeof(uint32_t));
    }
}

void RendererRaster::fillBlended(Pixels frame, const Box& box, Color4B c) {
    // The colour is premultiplied once; each pixel keeps (255 - alpha) / 255 of itself.
    const __m128i rest = _mm_set1_epi16(static_cast<short>(255 - c.a));
    const uint32_t r = c.r * c.a / 255u, g = c.g * c.a / 255u, b = c.b * c.a / 255u;
    const __m128i add =
        _mm_set1_epi32(static_cast<int>((uint32_t{c.a} << 24) | (r << 16) | (g << 8) | b));
    eachQuad(frame, box, nullptr, 0, 0, false, [&](__m128i, __m128i* to) {
        Wide w = widen(_mm_loadu_si128(to));
        _mm_storeu_si128(
            to, _mm_add_epi8(
                    narrow(div255(Wide{_mm_mullo_epi16(w.lo, rest), _mm_mullo_epi16(w.hi, rest)})),
                    add));
    });
}

void RendererRaster::blend(Pixels frame, const Box& box, Pixels source, int fromX, int fromY) {
    // SDL's fast blit: each byte weighed with a shift by 8 rather than a division by 255;
    // clear pixels leave the frame alone and opaque ones replace it. The runs leave mostly
    // quads of pixels of every kind, so all take the same steps, with no branch to guess.
    eachQuad(frame, box, &source, fromX, fromY, true, [](__m128i s, __m128i* to) {
        __m128i a = _mm_srli_epi32(s, 24);
        __m128i keep = _mm_cmpeq_epi32(a, _mm_setzero_si128());
        __m128i take = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
        __m128i d = _mm_loadu_si128(to);
        __m128i rest = _mm_xor_si128(spread(a, true), _mm_set1_epi32(-1));
        Wide sa = times(widen(s), widen(spread(a, false))), dr = times(widen(d), widen(rest));
        __m128i mixed = narrow({_mm_add_epi16(_mm_srli_epi16(sa.lo, 8), _mm_srli_epi16(dr.lo, 8)),
                                _mm_add_epi16(_mm_srli_epi16(sa.hi, 8), _mm_srli_epi16(dr.hi, 8))});
        __m128i either = _mm_or_si128(keep, take);
        _mm_storeu_si128(to,
                         _mm_or_si128(_mm_or_si128(_mm_and_si128(keep, d), _mm_and_si128(take, s)),
                                      _mm_andnot_si128(either, mixed)));
    });
}

void RendererRaster::blendTinted(Pixels frame, const Box& box, Pixels source, int fromX, int fromY,
                                 Color4B tint) {
    // SDL's modulating blit: the source modulated, premultiplied by its alpha, then laid over
    // what the frame keeps, every step a division by 255.
    const __m128i mod =
        _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const Wide mods{mod, mod};
    eachQuad(frame, box, &source, fromX, fromY, false, [&](__m128i s, __m128i* to) {
        if (allClear(_mm_srli_epi32(s, 24)))
            return;  // nothing laid over, and d * 255 / 255 is d
        __m128i m = narrow(div255(times(widen(s), mods)));
        __m128i a = _mm_srli_epi32(m, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xffff) {
            _mm_storeu_si128(to, m);  // opaque after the tint: premultiplying keeps it
            return;
        }
        __m128i premultiplied = narrow(div255(times(widen(m), widen(spread(a, false)))));
        __m128i rest = spread(_mm_sub_epi32(_mm_set1_epi32(255), a), true);
        __m128i d = _mm_loadu_si128(to);
        _mm_storeu_si128(to,
                         _mm_add_epi8(premultiplied, narrow(div255(times(widen(d), widen(rest))))));
    });
}

#else
// Without the vector instructions every draw goes through SDL.
bool RendererRaster::available() {
    return false;
}
void RendererRaster::fill(Pixels, const Box&, uint32_t) {}
void RendererRaster::copy(Pixels, const Box&, Pixels, int, int) {}
void RendererRaster::fillBlended(Pixels, const Box&, Color4B) {}
void RendererRaster::blend(Pixels, const Box&, Pixels, int, int) {}
void RendererRaster::blendTinted(Pixels, const Box&, Pixels, int, int, Color4B) {}
#endif

namespace {
// Opaque or clear stretches shorter than this inside a row are blended with what is around
// them: copying or skipping so few would cost more than it saves.
constexpr int kShortestRun = 8;

enum class Kind { clear, opaque, blended };

// Adds the stretch from up to to of one kind to a row of width w whose runs start at first.
void addRun(RendererRaster::Runs& r, std::size_t first, int w, Kind kind, int from, int to) {
    bool edge = from == 0 || to == w;
    if (kind == Kind::clear && (edge || to - from >= kShortestRun))
        return;
    if (to - from < kShortestRun)
        kind = Kind::blended;
    bool opaque = kind == Kind::opaque;
    if (r.runs.size() > first && r.runs.back().to == from && r.runs.back().opaque == opaque) {
        r.runs.back().to = static_cast<uint16_t>(to);
        return;
    }
    r.runs.push_back({static_cast<uint16_t>(from), static_cast<uint16_t>(to), opaque});
}

Kind kindOf(uint32_t any, uint32_t all) {
    return (any >> 24) == 0 ? Kind::clear : (all >> 24) == 255 ? Kind::opaque : Kind::blended;
}

// What the n (one to four) pixels from p are together: all clear, all opaque or else.
Kind kindOfQuad(const uint32_t* p, int n) {
    if (n == 4)
        return kindOf(p[0] | p[1] | p[2] | p[3], p[0] & p[1] & p[2] & p[3]);
    uint32_t any = 0, all = 0xffffffffu;
    for (int i = 0; i < n; ++i) {
        any |= p[i];
        all &= p[i];
    }
    return kindOf(any, all);
}

}  // namespace

// Four pixels at a time from each row's start, so that blending a run takes whole quads.
RendererRaster::Runs RendererRaster::Runs::of(Pixels picture, int w, int h) {
    Runs r;
    r.rows.reserve(static_cast<std::size_t>(h) + 1);
    for (int y = 0; y < h; ++y) {
        std::size_t first = r.runs.size();
        r.rows.push_back(static_cast<uint32_t>(first));
        const uint32_t* row = picture.data + static_cast<long>(y) * picture.pitch;
        int from = 0;
        Kind kind = kindOfQuad(row, std::min(4, w));
        for (int x = 4; x < w; x += 4) {
            Kind next = kindOfQuad(row + x, std::min(4, w - x));
            if (next == kind)
                continue;
            addRun(r, first, w, kind, from, x);
            from = x;
            kind = next;
        }
        if (w > 0)
            addRun(r, first, w, kind, from, w);
    }
    r.rows.push_back(static_cast<uint32_t>(r.runs.size()));
    return r;
}

RendererRaster::Box RendererRaster::intersect(const Box& box, const Box& limit) {
    int x0 = std::max(box.x, limit.x), y0 = std::max(box.y, limit.y);
    int x1 = std::min(box.x + box.w, limit.x + limit.w);
    int y1 = std::min(box.y + box.h, limit.y + limit.h);
    if (x1 <= x0 || y1 <= y0)
        return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
