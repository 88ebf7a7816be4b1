#pragma once
// The picture object: up to four equally sized 24-bit buffers (current, base, overlay,
// mask) in bottom-up rows of blue, green, red padded to 4 bytes, plus the block colour
// statistics of the mosaic's tile analysis. The filter methods live in src/filters.
// Operations that change the picture's size (resampling, turns, loading) may leave a
// buffer at the old size: the object records the size each buffer was made for, and a
// buffer of another size counts as absent for every operation that reads it.
#include "core/Rect.h"

#include <cstddef>
#include <cstdint>
#include <string>

class QPainter;
namespace core { class Region; }

class CQvImage {
public:
    CQvImage();
    // Solid-colour picture in basePixels; pixels stays NULL.
    CQvImage(int width, int height, uint8_t red, uint8_t green, uint8_t blue);
    virtual ~CQvImage();
    CQvImage(const CQvImage&) = delete;
    CQvImage& operator=(const CQvImage&) = delete;

    void Init();

    // ----- queries
    core::Rect GetRect() const { return core::Rect{0, 0, width, height}; }
    // Empty also when the buffer was made for another size.
    bool IsBaseEmpty() const { return !HasBase(); }
    bool IsOverEmpty() const { return !HasOver(); }
    bool IsMaskEmpty() const { return !HasMask(); }
    // The buffer exists and was made for the picture's current size.
    bool HasPixels() const { return BufferFits(pixels, pixelsMadeFor); }
    bool HasBase() const { return BufferFits(basePixels, baseMadeFor); }
    bool HasOver() const { return BufferFits(overPixels, overMadeFor); }
    bool HasMask() const { return BufferFits(maskPixels, maskMadeFor); }
    // Records every present buffer as made for the current size; called before the size
    // changes, and after a buffer is made for the current size.
    void RecordBufferSizes();
    size_t Stride() const;
    size_t BufferSize() const;   // height × stride, 0 without a picture

    // ----- whole-buffer operations
    void CommitToBase();
    uint8_t* RevertToBase();
    void CopyBaseToOver();
    void CopyOverToBase();
    void CopyOverToPixels();
    void CopyPixelsToOver();
    void CopyPixelsToMask();
    void FillBase(uint8_t blue, uint8_t green, uint8_t red);
    void FreeOver();
    void FreeBase();
    void FreeMask();
    void FreePixels();
    void Compose();

    // Allocates a zero-filled buffer for the current size (throws std::bad_alloc,
    // core::PictureSizeError for refused sizes). Free with FreeBuffer.
    static uint8_t* AllocBuffer(size_t bytes);
    static uint8_t* AllocPictureBuffer(int width, int height);
    static void FreeBuffer(uint8_t*& buffer);
    // For tests of running out of memory: after `succeeding` more buffers, the next one is
    // refused as an exhausted heap refuses it (once); -1 refuses none.
    static void FailAllocationAfter(int succeeding);
    // Allocates pixels zero-filled when absent (the filters' output rule).
    void EnsurePixels();

    // ----- drawing (QvImageDraw.cpp)
    void DrawScaled(QPainter& dc, float scale);
    void DrawBaseScaled(QPainter& dc, float scale);
    void DrawMaskScaled(QPainter& dc, float scale);
    void DrawOverScaled(QPainter& dc, float scale);
    // The same drawings limited to `area` of the target (a pane's exposed rectangle): the
    // pixels inside it are those of the whole drawing, nothing outside it is touched, and
    // only the part inside is reduced.
    // The composite drawings first recompose a changed layer into pixels; with `recompose`
    // false they show pixels as they stand (a command working on the layers owns them).
    void DrawScaled(QPainter& dc, float scale, const core::Rect& area, bool recompose = true);
    void DrawBaseScaled(QPainter& dc, float scale, const core::Rect& area);
    void DrawMaskScaled(QPainter& dc, float scale, const core::Rect& area);
    void DrawOverScaled(QPainter& dc, float scale, const core::Rect& area);
    void DrawRegion(QPainter& dc, int left, int top, int right, int bottom);
    void DrawClip(QPainter& dc, const core::Rect& clip, bool recompose = true);

    // ----- snapshot and raw row files (throw core::FileError)
    void WriteTempFile(const std::string& path);
    void ReadTempFile(const std::string& path);
    void ReadTempFileToBase(const std::string& path);
    static int ReadTempFileWidth(const std::string& path);
    static int ReadTempFileHeight(const std::string& path);
    void WriteBaseRows(const std::string& path);
    void ReadBaseRows(const std::string& path);
    static void DeleteFileIfExists(const std::string& path);

    // ----- masks
    void SetMaskLevel(uint8_t level);
    void SetMaskRampV(int y0, int y1, uint8_t l0, uint8_t l1);
    void SetMaskRampH(int x0, int x1, uint8_t l0, uint8_t l1);
    void SetMaskRampLine(int x0, int y0, int x1, int y1, uint8_t l0, uint8_t l1);
    void SetMaskRadial(int cx, int cy, int ex, int ey, uint8_t l0, uint8_t l1);
    void AddMaskRadial(int cx, int cy, int ex, int ey, uint8_t l0, uint8_t l1);
    void SetMaskRegion(const core::Region& region);
    void AddMaskRegion(const core::Region& region);
    void InvertMask();

    // ----- image operations of the mosaic
    bool SaveJpeg(const std::string& path);
    bool LoadImageFile(const std::string& path);
    bool LoadImageFileResized(const std::string& path, int w, int h);
    void ComputeCellColors(int n);
    void ResampleAreaAverage(int newWidth, int newHeight);
    void ResampleBilinear(int newWidth, int newHeight);
    void FillWithColorRef(uint32_t colorRef);
    void ShiftTowardColor(uint32_t colorRef, int percent);
    void MapChannelLevelsBlend(float outLow, float outHigh, float inLow, float inHigh, int channel, int percent);

    // Releases imageHandle when held and clears it.
    void ReleaseImageHandle();

    // ----- quarter turns of the background picture (QvImageTurn.cpp)
    // Clockwise, anticlockwise and half turns of pixels; the base keeps the unturned picture.
    void TurnRight90();
    void TurnLeft90();
    void Turn180();


    // ----- BMP reading and picture saving (QvImageBmp.cpp, QvImageSave.cpp)
    // Uncompressed 24-bit and 8-bit palettised BMP files. A file that cannot be opened or
    // whose headers are refused throws core::FileError and leaves the picture untouched.
    // The base reader takes the file's size; the others refuse a file of another size.
    void LoadBitmapAsBase(const std::string& path);
    void LoadOverBitmap(const std::string& path);
    bool LoadMaskBitmap(const std::string& path);
    bool CombineMaskBitmap(const std::string& path, bool darker);
    // Saves pixels (SaveImage) or the mask (SaveMask) through the imaging library;
    // format 0 JPEG, 1 BMP, 2 PNG, 3 TIFF. False when cancelled or not written.
    bool SaveImage(const std::string& path, int format);
    bool SaveMask(const std::string& path, int format);


    // ----- tone, overlay and hue filters (filters/Tone.cpp, Overlay.cpp, Hue.cpp)
    // Point operations: base in, pixels out, one row step per row.
    void AddRGB(int red, int green, int blue);
    void AddBrightness(int offset);
    void FillColor(uint8_t red, uint8_t green, uint8_t blue);
    void MapLevels(float outLow, float outHigh, float inLow, float inHigh, int channel);   // 0 all, 1 R, 2 G, 3 B
    void GammaCorrect(double gammaRed, double gammaGreen, double gammaBlue);
    void Invert();
    void Grayscale();
    void Posterize(int levels);
    void Threshold(int threshold);
    // Counts pixels' channel values into three tables of 256 (composes first without pixels).
    void GetHistogram(uint32_t* red, uint32_t* green, uint32_t* blue);
    // Overlay colour operations: write overPixels and set overDirty.
    void AverageColorToOver(uint8_t red, uint8_t green, uint8_t blue);
    void ColorBalanceToOver(int16_t cyan, int16_t magenta, int16_t yellow);
    void ChangeOverRGB(int16_t red, int16_t green, int16_t blue);
    void ShiftOverCyan(int16_t amount);
    void ShiftOverMagenta(int16_t amount);
    void ShiftOverYellow(int16_t amount);
    void ColorBalanceOver(int16_t cyan, int16_t magenta, int16_t yellow);
    void ColorOverAverage(uint8_t red, uint8_t green, uint8_t blue);
    void LightenOverWithBase();
    // Hue, chroma and two-colour filters.
    void AdjustHueSaturation(int16_t hue, int16_t chroma, int16_t luma);
    void ChangeOverHSB(int16_t hue, int16_t sat, int16_t bri);
    void SingleHueFilter(int16_t hue);
    void TwoColorFilter(uint8_t lightRed, uint8_t lightGreen, uint8_t lightBlue,
                        uint8_t darkRed, uint8_t darkGreen, uint8_t darkBlue);


    // ----- convolution, noise, median, shake, maximum and minimum (filters/Convolution.cpp, Noise.cpp, MaxMin.cpp)
    // Square kernels of n × n 16-bit weights stored row by row, n odd: kernel row 0 weights
    // the row below the centre (rows count from the bottom). Mirrored borders; the
    // progress advances by the interior rows. Return at once for an even or non-positive
    // size or a divisor of 0.
    void Convolve(const int16_t* kernel, int n, int divisor);
    void ConvolveInverted(const int16_t* kernel, int n, int divisor);
    // In place on the overlay, which must exist: taps read values already written.
    void ConvolveOver(const int16_t* kernel, int n, int divisor);
    void UnsharpMask(const int16_t* kernel, int n, int divisor, float amount);
    // Blocks of one colour on a grid from the bottom-left pixel (pitches at least 1) or
    // where a draw is divisible by the chance divisor (at least 1).
    void AddNoiseGrid(uint8_t red, uint8_t green, uint8_t blue, int stepX, int stepY, int blockWidth,
                      int blockHeight);
    void AddNoiseRandom(uint8_t red, uint8_t green, uint8_t blue, int blockWidth, int blockHeight, int divisor);
    // 3 × 3 median per channel; the outermost rows and columns are not written.
    void RemoveNoise();
    // Average with the picture shifted dx right and dy down on the screen.
    void Shake(int dx, int dy);
    // Largest or smallest value per channel over shape 0 .. 8 of radius r (dy counts rows up).
    void MaxFilter(int radius, int shape);
    void MinFilter(int radius, int shape);


    // ----- flips, turns, resampling, roll, half flips and tilings (filters/Flip.cpp, Resample.cpp, Tiling.cpp)
    // Mirrors and quarter turns of the committed picture, base to pixels. The quarter turns
    // exchange width and height; the base keeps the unturned rows.
    void FlipVertical();
    void FlipHorizontal();
    void FlipBoth();
    void Rotate180();
    void Rotate90CW();
    void Rotate90CCW();
    // Resizing, the colour-ignoring area-average shrink and the rolls around a cylinder;
    // each gives the picture a new size, the base keeping the old rows.
    void ResizeBilinear(int newWidth, int newHeight);
    void ResizeNearest(int newWidth, int newHeight);
    void ShrinkAreaAverage(int newWidth, int newHeight, uint32_t ignoreColor);
    void RollHorizontal(double shadeFactor, int startOffset);
    void RollVertical(double shadeFactor, int startOffset);
    // Checkerboard half flips and the three tilings of a copy reduced to 1 / divisor.
    void FlipHalfHorizontal();
    void FlipHalfVertical();
    void FlipHalfBoth();
    void ReducedTilesWoven(int divisor);
    void ReducedTilesTranslucent(int divisor);
    void ReducedTilesKaleidoscope(int divisor);


    // ----- bead, circle, crystal and weave mosaics (filters/Beads.cpp, Crystal.cpp)
    // Cell mosaics on bands of cells 2r apart, each cell in the mean of the base under it;
    // a radius below 1 (and a weave type outside 1..12) returns at once.
    // Beads shaded light + mean - shade × distance: a plain layer under a staggered one whose
    // beads grow with the squareness into rounded squares; the staggered layer alone.
    void BeadsMosaic(int radius, double light, double shade, int squareness);
    void BeadsMosaicStaggered(int radius, double light, double shade, int squareness);
    // Flat discs over a layer of flat squares.
    void CircleMosaic(int radius, int squareness);
    // Diamond facets over a base layer of diamonds: facets pointing down, or up (Alt).
    void CrystalMosaic(int radius, double light, double shade);
    void CrystalMosaicAlt(int radius, double light, double shade);
    // Square or diamond cells shaded by one of twelve height functions.
    void WeaveMosaic(int radius, double light, double shade, int type);
    void DiagonalWeaveMosaic(int radius, double light, double shade, int type);


    // ----- sprays, displacement glass, light sources, full noise (filters/Spray.cpp, SprayMove.cpp, Displace.cpp, LightSource.cpp, FullNoise.cpp)
    // Random offsets come from a window of width a, (draw modulo a) − a / 2; sources follow the
    // opposite-offset rule. Sizes and radii below 1 (and a noise amount of 0) return at once.
    void CutGlass(int amplitude);
    void BlockGlass(int blockSize);
    void CutGlassHorizontal(int amplitude);
    void CutGlassVertical(int amplitude);
    void NoiseFullColor(int amount);
    void NoiseFullGray(int amount);
    // Centre in buffer rows (row 0 at the bottom); radii in pixels.
    void AddLightSphere(int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue);
    void AddLightCrossLaser(int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue);
    void SprayUniform(int size);
    void SandPaint(int radius);
    void SprayHorizontal(int radius);
    void SprayVertical(int radius);
    void SprayRisingRight(int radius);
    void SprayRisingLeft(int radius);
    void SprayAtAngle(int radius, int angle);   // degrees, positive rising to the right
    void SandPaintMonoWhite(int size, uint32_t colorRef);
    void SandPaintMonoBlack(int size, uint32_t colorRef);
    void SprayOutline(int size, int sensitivity);
    void SprayWhite(int size);
    void SprayMoveLeftToRight(int radius);
    void SprayMoveRightToLeft(int radius);
    void SprayMoveTopToBottom(int radius);
    void SprayMoveBottomToTop(int radius);
    void SprayMoveFromCenter(int radius);
    void SprayMoveFromPoint(int radius, int px, int py);   // the point in buffer rows


    // ----- light diffusion, blinds and frames (filters/LightDiffusion.cpp, Blinds.cpp)
    // Every base pixel with a channel at or above the threshold spreads its colour over the
    // open disc of the radius (or the lines of the angles, in radians, positive rising to the
    // right), fading linearly; a pixel keeps the brightest of its value and the spread values.
    void DiffuseLightCloud(int radius, uint8_t threshold);
    void DiffuseLightLine(int radius, double angle, uint8_t threshold);
    void DiffuseLightCross(int radius, double angle1, double angle2, uint8_t threshold);
    void DiffuseLightSnow(int radius, double angle1, double angle2, double angle3, uint8_t threshold);
    // Brightness ramps repeating in strips of the width (below 1 returns at once). The
    // crossed forms leave their first pass in basePixels.
    void BlindVertical(int stripWidth, double strength);
    void BlindHorizontal(int stripWidth, double strength);
    void BlindLeftDiagonal(int stripWidth, double strength);
    void BlindRightDiagonal(int stripWidth, double strength);
    void BlindCross(int stripWidth, double strength1, double strength2);
    void BlindDiagonalCross(int stripWidth, double strength1, double strength2);
    // Lit left and top bands, shaded right and bottom bands; a plain frame of one colour.
    void ButtonEffect(int bandWidth, int sideBrightness, int topBottomBrightness);
    void FrameBorder(int frameWidth, uint8_t red, uint8_t green, uint8_t blue);

    // ----- metal tone curves (filters/Metal.cpp)
    // Each channel through the metallic tone table of the strength (filters/MetalTone.h).
    // MetalGray first turns basePixels grey in place and leaves it grey; Illustration mixes
    // w × L[grey] + (255 − w) × channel, over 255, into the picture's own colours.
    void MetalGray(int strength);
    void MetalColor(int strength);
    void Illustration(int strength, int weight);

    // ----- compound glows and the Gaussian blur (filters/Glow.cpp)
    // Each commits the picture, sprays it over a box of the given size, blurs the spray by six
    // in-place passes of the 11 × 11 cone on the overlay and blends it with the picture: per
    // channel 255 − |P − B| (pearl) or |P − B| (soft glow); the whole pixel of the picture
    // where its luma is higher (haze) or lower (dull), else the blur. Overlay and base are
    // freed after. Nothing happens without pixels.
    void Pearl(int size);
    void Haze(int size);
    void Dull(int size);
    void SoftGlow(int size);
    // Separable Gaussian blur, rows then columns, each weight total taken over the taps
    // inside the picture; the base keeps the row pass. A sigma not above 0 (or NaN), or no
    // base, returns at once.
    void GaussianBlur(double sigma);


    // ----- random runs, piles, oil painting, chocolate and cylinder blocks (filters/Runs.cpp, OilPaint.cpp, Chocolate.cpp)
    // Runs of random length (draws after seed 0) cut from bands of n rows or columns; each run
    // repeats one pixel of the band's first row or column. a below 2 or n below 1 does nothing.
    void RandomRunsHorizontal(int maxLength, int bandHeight);
    void RandomRunsVertical(int maxLength, int bandWidth);
    // Each pixel takes the colour of the most frequent luma level (luma / roughness) in the
    // (2 radius + 1)² window around it. A negative radius or a roughness below 1 does nothing.
    void OilPaint(int radius, int roughness);
    // Random runs with a brightness ramp of `step` per position, added (add not 0) or
    // subtracted, growing toward the run's start or end; piles paint the run's first pixel,
    // brightness piles each pixel's own colour.
    void PileRowsRampToStart(int maxLength, double step, int bandSize, int add);
    void PileRowsRampToEnd(int maxLength, double step, int bandSize, int add);
    void PileColumnsRampToStart(int maxLength, double step, int bandSize, int add);
    void PileColumnsRampToEnd(int maxLength, double step, int bandSize, int add);
    void BrightnessPileRowsRampToStart(int maxLength, double step, int bandSize, int add);
    void BrightnessPileRowsRampToEnd(int maxLength, double step, int bandSize, int add);
    void BrightnessPileColumnsRampToStart(int maxLength, double step, int bandSize, int add);
    void BrightnessPileColumnsRampToEnd(int maxLength, double step, int bandSize, int add);
    // Brick-laid blocks of width × length, each band shifted by 1 / feed of a block: bevelled
    // bars in their mean colour, or cylinders shaded across their rows (direction 0) or columns.
    // A width, length or feed below 1 does nothing.
    void ChocolateMosaic(int width, int length, int depth, int16_t light, int16_t shade, int feed);
    void ChocolateMosaicVertical(int width, int length, int depth, int16_t light, int16_t shade, int feed);
    void CylinderMosaic(int width, int length, double light, double shade, uint8_t direction, int feed);
    void CylinderMosaicAlt(int width, int length, double light, double shade, uint8_t direction, int feed);


    // ----- gradients, fade-outs, colour patterns and edges (filters/Gradient.cpp, Pattern.cpp, Edge.cpp)
    // Two-colour gradients: the base luma times a mix of endColor and startColor (colour
    // references) by position; the White forms work on complemented colours and luma.
    void GradientLeftRightBlack(uint32_t endColor, uint32_t startColor, double bias);
    void GradientLeftRightWhite(uint32_t endColor, uint32_t startColor, double bias);
    void GradientTopBottomBlack(uint32_t endColor, uint32_t startColor, double bias);
    void GradientTopBottomWhite(uint32_t endColor, uint32_t startColor, double bias);
    void GradientCircleBlack(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    void GradientCircleWhite(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    void GradientCenterSidesBlack(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    void GradientCenterSidesWhite(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    void GradientCenterUpDownBlack(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    void GradientCenterUpDownWhite(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    void GradientCornerBlack(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    void GradientCornerWhite(uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY, double bias);
    // Fade-outs: the picture mixed with fadeColor towards an edge or away from a point
    // (otherColor is accepted and not read).
    void FadeOutRight(uint32_t fadeColor, uint32_t otherColor, double bias);
    void FadeOutLeft(uint32_t fadeColor, uint32_t otherColor, double bias);
    void FadeOutDown(uint32_t fadeColor, uint32_t otherColor, double bias);
    void FadeOutUp(uint32_t fadeColor, uint32_t otherColor, double bias);
    void FadeOutCircle(uint32_t fadeColor, uint32_t otherColor, int32_t centerX, int32_t centerY, double bias);
    // Colour patterns: pixels chosen by column and buffer-row parity take the colour.
    void StripeHorizontal(uint32_t color);
    void StripeVertical(uint32_t color);
    void ColorDotsDense(uint32_t color);
    void ColorDotsMedium(uint32_t color);
    void ColorDotsSparse(uint32_t color);
    // Edges against the neighbour one column right and one row up; the top row and the
    // rightmost column are not written.
    void EdgeBlackBase();
    void EdgeWhiteBase();
    void EdgeByShade(int32_t threshold, int32_t shade);
    void EdgeInColor(int32_t threshold, uint32_t color);
    void EdgeInImageColor(int32_t threshold);


    // ----- halftone, one-ink and two-colour prints (filters/Halftone.cpp, Print.cpp)
    // The 4 x 4 ordered-dither matrix the print commands pass (thresholds 0..240, row by row).
    static constexpr int kPrintDitherSize = 4;
    static constexpr int kPrintDitherMatrix[16] = {0,   128, 32,  160, 192, 64,  224, 96,
                                                   48,  176, 16,  144, 240, 112, 208, 80};
    // Halftones: an n x n threshold matrix anchored at the bottom-left pixel (n < 1 returns
    // at once), or error gathered from the decided neighbours below and to the left.
    void PrintOrderedMono(const int* matrix, int n);
    void PrintOrderedColor(const int* matrix, int n);
    void PrintDiffusionMono();
    void PrintDiffusionColor();
    void PrintThreeLevelMono();
    void PrintThreeLevelColor();
    // One-ink (ink on white) and two-colour prints chosen by the luma; colours as colour references.
    void MonoPrintOrdered(const int* matrix, int n, uint32_t ink);
    void MonoPrintDiffusion(uint32_t ink);
    void MonoPrintThreeLevel(uint32_t ink);
    void DuotonePrintOrdered(const int* matrix, int n, uint32_t dark, uint32_t light);
    void DuotonePrintDiffusion(uint32_t dark, uint32_t light);
    void DuotonePrintThreeLevel(uint32_t dark, uint32_t light);


    // ----- rank filter, glass and pyramid effects (filters/Rank.cpp, Glass.cpp, Pyramid.cpp)
    // Value of rank k (0 the darkest) of each channel over the (2r + 1)² neighbourhood; samples
    // outside the picture are reflected through the centre, then by column, then by row, and
    // one that no reflection brings inside takes the centre's value. Returns at once for a
    // negative radius or rank and, with no progress, for a rank of (2r + 1)² or more.
    void RankFilter(int radius, int rank);
    // Sorts buffer[lo .. hi] ascending in place; nothing when lo ≥ hi.
    static void SortBytes(uint8_t* buffer, int lo, int hi);
    // Triangle, rhombus and hexagon glass: paired tiles filled with the sorted values around
    // them, one from dark to bright, the other from bright to dark. Return at once for a width
    // below 1 or a length below 1 (below 2 for the hexagons).
    void GlassEffect1(int tileWidth, int tileLength);
    void GlassEffect2(int tileWidth, int tileLength);
    void GlassEffect3(int tileWidth, int tileLength);
    // Rhombus pyramids of four facets meeting at the apex (c, d) from each block's lower-left
    // corner, every facet sorted from dark at the rim to bright at the apex. Returns at once
    // for a width below 1 or a length below 2.
    void PyramidEffect(int blockWidth, int blockLength, int apexX, int apexY);


    // ----- polygon-tile and random-shape mosaics (filters/PolygonTile.cpp, RandomShape.cpp)
    // Flat tiles in the mean colour of the base under them. The lattice mosaics lay equilateral
    // triangles, rhombi or regular hexagons of side a on a triangular lattice (a below 2
    // returns at once); the random shapes cut a grid of columns × rows cells, jittered by the
    // generator seeded with 0, into two triangles or one quadrilateral each (counts below 1
    // count as 1).
    void TriangleMosaic(int a);
    void RhombusMosaic(int a);
    void HexagonMosaic(int a);
    void RandomTriangleMosaic(int columns, int rows);
    void RandomQuadMosaic(int columns, int rows);


    // ----- hexagonal disc patterns and hue gradients (filters/HexPattern.cpp, HueGradient.cpp)
    // A honeycomb of hexagons of side `interval` (2 or more, else nothing happens), each
    // with a disc of radius ratio × interval around the mean of its vertices; the rest of
    // each hexagon in the background colour. Light positions 1 .. 6 light a sphere from the
    // upper left, top, upper right, lower right, bottom or lower left on the screen, any
    // other from the centre. RaisedRound, PatternedSphere and PatternedDisc work in place.
    void DiscPattern(int interval, double ratio, uint8_t red, uint8_t green, uint8_t blue);
    void SpherePattern(int interval, int shade, int brightness, double ratio, uint8_t red, uint8_t green,
                       uint8_t blue, int lightPosition);
    void RaisedRound(int interval, int shade, int brightness, double ratio);
    void PatternedSphere(int interval, int shade, int brightness, double ratio, uint8_t red, uint8_t green,
                         uint8_t blue, int lightPosition);
    void PatternedDisc(int interval, double ratio, uint8_t red, uint8_t green, uint8_t blue);
    // Each pixel keeps its luma and chroma and takes the hue int((t × scale) × 0.1 + offset)
    // degrees for a coordinate t of its place (buffer rows, row 0 at the bottom).
    void HueGradientH(int scale, int offset);              // t = y
    void HueGradientV(int scale, int offset);              // t = x
    void HueGradientLeftDiagonal(int scale, int offset);   // t = x + y
    void HueGradientRightDiagonal(int scale, int offset);  // t = x − y
    void HueGradientConcentric(int scale, int offset);     // t = whole distance from the centre
    void HueGradientRotation(int scale, int offset);       // t = atan2(cx − x, cy − y) × 360 / π
    // The rotation around the centre of each hexagon of side `side` (2 or more).
    void HueGradientHexagon(int side, int scale, int offset);
    // One pixel's colour under the rotation around (centreX, centreY), as a colour
    // reference (red in the low byte).
    static uint32_t HueRotatedColor(int scale, int offset, uint8_t red, uint8_t green, uint8_t blue, int centreX,
                                    int centreY, int x, int y);


    // ----- members, in declaration order
    uint8_t* pixels = nullptr;
    uint8_t* basePixels = nullptr;
    double* cellRed = nullptr;
    double* cellGreen = nullptr;
    double* cellBlue = nullptr;
    double* cellHue = nullptr;
    double* cellChroma = nullptr;
    double* cellLuma = nullptr;
    void* imageHandle = nullptr;
    uint8_t maskDirty = 0;
    uint8_t overDirty = 0;
    uint8_t reservedDirty = 0;
    uint8_t* overPixels = nullptr;
    int32_t originX = 0;
    int32_t originY = 0;
    uint8_t* maskPixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int16_t bytesPerPixel = 0;
    int16_t bitCount = 0;
    std::string fileName;

    // The size a buffer was made for; a buffer this record does not know (put in place
    // by code that does not record) counts as made for the current size.
    struct BufferShape {
        const uint8_t* buffer = nullptr;
        int32_t width = 0;
        int32_t height = 0;
    };

private:
    bool BufferFits(const uint8_t* buffer, const BufferShape& madeFor) const
    {
        if (!buffer)
            return false;
        return madeFor.buffer != buffer || (madeFor.width == width && madeFor.height == height);
    }
    // Frees a base made for another size (so code that reads basePixels finds none).
    void DropStaleBase();
    void MadeForCurrentSize(const uint8_t* buffer, BufferShape& record) { record = {buffer, width, height}; }
    void FreeCellArrays();
    // Commits pixels to the base, then gives the picture the new size with zero-filled
    // pixels; the base keeps the old rows as the source. False when there is nothing to resample.
    bool BeginResample(int newWidth, int newHeight, int& oldWidth, int& oldHeight, size_t& oldStride);

    BufferShape pixelsMadeFor;
    BufferShape baseMadeFor;
    BufferShape overMadeFor;
    BufferShape maskMadeFor;
};

// Colour arithmetic of the tile analysis.
double HueFromRgb(double r, double g, double b);
double ChromaFromRgb(double r, double g, double b);
double LumaFromRgb(double r, double g, double b);
