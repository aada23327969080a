/*
 * Fills bank entries 200 to 204 from a constant table of five question rows, then sets the closing
 * members of test_info. load_questions_5 hands the table to fill_range, which writes
 * quest_table(200) through quest_table(204) in table order, one row per entry. The question count
 * it stores, 204, equals the last entry written here, so it has to change with any row added to or
 * removed from this table.
 */
#include "load_questions.h"
#include "question_row.h"

#include "app/shared_state.h"

#include <iterator>

// Questions 200 to 204: security. Then the closing members of test_info.

namespace {
using namespace bank;

// A row's place in the array is its question number minus 200. A multi_answer row may mark several
// answers with 1, while each single_answer row here marks exactly one. Answer slots five and six
// stay value-initialised, which question_row.h reads as no answer.
constexpr question_row questions[] = {
    // 200
    {
        .question = u"On a Debian system, which of these give the user ana the right to run any command with sudo? Choose all that apply.",
        .explanation = {u"Debian's /etc/sudoers holds the rule %sudo ALL=(ALL:ALL) ALL, so membership of the sudo group (effective from ana's next login) works, and so does a rule of ana's own added with visudo, which checks the syntax before saving. wheel is the admin group of Red Hat-family systems, and adm only lets its members read logs."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"Add ana ALL=(ALL:ALL) ALL with visudo"},
            {0, u"Add ana to the wheel group"},
            {0, u"Add ana to the adm group"},
            {1, u"Run usermod -aG sudo ana"},
        }},
        .diagram = u"",
    },
    // 201
    {
        .question = u"Which command installs your public key in ~/.ssh/authorized_keys of the account ana on the host server?",
        .explanation = {u"ssh-copy-id logs in to ana@server and appends your public key to ~/.ssh/authorized_keys, creating the directory and file if needed. ssh-keygen -R removes a host from known_hosts, ssh-add loads a key into the agent, and the scp line would copy your private key, which must never leave your machine."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"ssh-keygen -R server"},
            {0, u"ssh-add ~/.ssh/id_ed25519"},
            {1, u"ssh-copy-id ana@server"},
            {0, u"scp ~/.ssh/id_ed25519 ana@server:"},
        }},
        .diagram = u"",
    },
    // 202
    {
        .question = u"Which command checks a downloaded ISO image against the checksum lines listed in the file SHA256SUMS?",
        .explanation = {u"sha256sum -c reads each line of SHA256SUMS, recomputes the hash of the file it names and prints OK or FAILED. Without -c, sha256sum only hashes SHA256SUMS itself; md5sum cannot check SHA-256 lines, and gpg --verify checks a signature file (such as SHA256SUMS.sign), not the image."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"sha256sum SHA256SUMS"},
            {0, u"md5sum -c SHA256SUMS"},
            {1, u"sha256sum -c SHA256SUMS"},
            {0, u"gpg --verify debian.iso"},
        }},
        .diagram = u"",
    },
    // 203
    {
        .question = u"On a Debian server where the ufw firewall is active, which command lets in new SSH connections on TCP port 22?",
        .explanation = {u"ufw allow PORT/PROTOCOL adds a rule that accepts incoming traffic to that port; ufw allow ssh does the same by service name. ufw enable takes no port: it switches the whole firewall on. ufw has no open or accept command."},
        .clue = u"",
        .question_type = single_answer,
        .answers = {{
            {0, u"ufw enable 22/tcp"},
            {1, u"ufw allow 22/tcp"},
            {0, u"ufw open 22/tcp"},
            {0, u"ufw accept 22/tcp"},
        }},
        .diagram = u"",
    },
    // 204
    {
        .question = u"Which of these make SSH logins to a server safer when its users log in with keys? Choose all that apply.",
        .explanation = {u"A passphrase protects a stolen key file, and ssh ignores private keys that other users can read. PasswordAuthentication no stops password guessing once keys are in place, and PermitRootLogin no makes admins log in as themselves and use sudo. Reload sshd after editing sshd_config."},
        .clue = u"",
        .question_type = multi_answer,
        .answers = {{
            {1, u"Protect each private key with a passphrase"},
            {1, u"Set PasswordAuthentication no in sshd_config"},
            {1, u"Keep private keys readable only by their owner"},
            {1, u"Set PermitRootLogin no in sshd_config"},
        }},
        .diagram = u"",
    },
};
// Breaks the build when a row is added or dropped, because both the entries this range fills and
// the count set below assume five rows: 200 + 5 - 1 = 204.
static_assert(std::size(questions) == 5);

} // namespace

// Writes only shared state from app/shared_state.h, the quest_table entries and test_info, so a
// second call rewrites the same values.
void load_questions_5()
{
    // 200 is the first question number of this table, and fill_range adds one per row, so the rows
    // land on 200, 201, 202, 203 and 204.
    fill_range(200, questions);
    test_info.author_email = QStringLiteral("dev@example.org");
    // "204" parses to 204, the highest entry filled; loops that walk 1 to question_count rely on
    // it to reach every question. QString::toShort returns 0 on text that does not parse.
    test_info.question_count = QStringLiteral("204").toShort();
}
